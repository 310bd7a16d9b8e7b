// The help item: the help page beside the executable, through the desktop's open action.
#include <QCoreApplication>
#include <QUrl>

#include "runtime/program_internal.h"
#include "tests/program/program_test.h"

namespace program_test {
namespace {

TEST_F(ProgramTest, HelpOpensThePageBesideTheProgramAndFallsBackToTheBrowserCalmly) {
  struct Opened {
    std::string target;
    bool browser;
  };
  auto opened = std::make_shared<std::vector<Opened>>();
  // No viewer for the page: the open action fails, and the browser is tried with the same page.
  rt::SetDesktopOpener([opened](const std::string& target, bool browser) {
    opened->push_back({target, browser});
    return false;
  });
  FromMainWindow()
      .Then([] { ClickTreeItem(kMenuTree, 57); })
      .Then([opened] {
        ASSERT_EQ(opened->size(), 2u);
        // A file:// address, so that no browser takes the folder for a host name.
        const QUrl page(QString::fromStdString(opened->at(0).target));
        EXPECT_TRUE(page.isLocalFile()) << opened->at(0).target;
        EXPECT_EQ(page.toLocalFile(), QCoreApplication::applicationDirPath() + "/dovrelv1.0.html");
        EXPECT_FALSE(opened->at(0).browser);
        EXPECT_EQ(opened->at(1).target, opened->at(0).target);
        EXPECT_TRUE(opened->at(1).browser);
        EXPECT_FALSE(OpenMessageBox().has_value()) << "the program reports nothing";
        EXPECT_EQ(GetNumber(kPages, CurrentTab), 0);
      });
  EXPECT_EQ(Run(), kScriptEnded);
  rt::SetDesktopOpener(nullptr);
}

}  // namespace
}  // namespace program_test
