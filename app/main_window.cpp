// The main window: a borderless blue frame with its own title bar, the menu tree on the left and
// the tab control on the right, whose first three pages hold the activities. Units are in
// template order: within one parent an earlier unit lies on top of a later one.
#include "app/handlers.h"
#include "app/units.h"

namespace app {

using namespace rt;

namespace {

constexpr Rgb kWhite = 0xFFFFFF_rgb;
constexpr Rgb kBlack = 0x000000_rgb;
constexpr Rgb kRed = 0xFF0000_rgb;
constexpr Rgb kBlue = 0x0088FF_rgb;

// One bubble of the reward panel: a small "o" in its own colour.
UnitTemplate Bubble(Text name, Rect rect, int pixels, bool bold, Rgb colour) {
  return label(std::move(name), rect).in("图片框9").text("o").withFont("宋体", pixels, bold, true)
      .colour(colour).background(kWhite);
}

// One of the reward panel's animations, shown at its own size from the top left corner.
UnitTemplate RewardAnimation(Text name, Rect rect, Text picture) {
  return pictureBox(std::move(name), rect).in("图片框9").showing(std::move(picture), PictureMode::TopLeft)
      .background(kButtonFace).playing();
}

// A label of the pinyin panel with no background of its own.
UnitTemplate PanelText(Text name, Rect rect, Text text, Rgb colour) {
  return transparentLabel(std::move(name), rect).in("语文框").text(std::move(text)).colour(colour);
}

}  // namespace

const WindowTemplate MainWindow{
    .name = "MainWindow",
    .width = 541,
    .height = 417,
    .background = kBlue,
    .shape = Shape::Rectangle,
    .title = "     P e l l o r y   l e a r n i n g   m a c h i n e v2.0",
    .icon = "program.ico",
    .esc_closes = true,
    .drag_anywhere = true,
    .can_minimise = true,
    .on_created = OnMainWindowCreated,
    .on_destroyed = OnMainWindowDestroyed,
    .units = {
        // The frame and its title bar.
        superButton("超级按钮3", {59, 0, 16, 16}).in("pi8").tabStop().showing("minimise.gif").withHint("缩小")
            .onClick(OnMinimiseClicked),
        superButton("超级按钮2", {86, 0, 16, 16}).in("pi8").tabStop().showing("close.gif").withHint("关闭")
            .onClick(OnCloseClicked),
        pictureBox("图片框3", {110, 40, 421, 22}).withEdge(Edge::ThinSunken).background(kButtonFace)
            .showing("banner.gif").playing(),
        tabControl("选择夹1", {111, 42, 420, 330}, {"1", "2", "3", "4", "5"}),
        pictureBox("pi9", {8, 1, 24, 20}).showing("emblem.ico").background(kWhite),
        label("pi7", {174, 3, 231, 16}).colour(kRed).background(kWhite).withFont("宋体", 12, true),
        label("pi4", {1, 2, 208, 20}).text("       P e l l o r y   l e a r n i n g   m a c h i n e")
            .colour(kRed).background(kWhite).withFont("文鼎习字体", 16),
        label("pi2", {-1, 22, 543, 16}).gradientOf({kBlue, kWhite, kBlue}),
        label("pi6", {0, 0, 412, 32}).text("     ").colour(kRed).background(kWhite).withFont("文鼎ＰＯＰ－４", 16),
        label("pi5", {352, 0, 100, 3}).background(kWhite),
        label("pi3", {108, 39, 424, 334}).withEdge(Edge::Sunken).background(kButtonFace),
        treeBox("树型框1", {6, 40, 95, 334}, MenuItems(), "menu_icons.bmp").background(kWhite).tabStop()
            .onClick(OnMenuItemSelected),
        label("pi1", {-37, 369, 582, 48}).gradientOf({kBlue, kBlue, kBlack}),
        pictureBox("pi8", {407, 0, 136, 24}).showing("title_end.bmp").withEdge(Edge::Raised).background(kButtonFace),
        hyperlinkBox("超级链接框1", {120, 70, 16, 32}, "dovrelv1.0.html").colour(0x0000FF_rgb),

        // Page 0: arithmetic practice, a written column sum.
        pictureBox("数学框", {10, 29, 400, 288}).in("选择夹1", 0).withEdge(Edge::Sunken).background(0x77BEFF_rgb)
            .playing(),
        editBox("编辑框2", {128, 184, 152, 56}).in("数学框").withEdge(Edge::Sunken).colour(kRed)
            .background(0xECECEC_rgb).withFont("宋体", 56, true).aligned(Align::Right).tabStop(),
        transparentLabel("透明标签19", {72, 184, 56, 56}).in("数学框").text("=").colour(kRed)
            .withFont("宋体", 96, true),
        label("标签15", {72, 152, 296, 16}).in("数学框").withEdge(Edge::Raised)
            .gradientOf({kBlue, 0xECECEC_rgb, kBlue}),
        transparentLabel("透明标签16", {192, 88, 112, 56}).in("数学框").colour(kBlue).withFont("宋体", 64)
            .aligned(Align::Right),
        transparentLabel("透明标签17", {184, 16, 120, 56}).in("数学框").colour(0x00E080_rgb).withFont("宋体", 64)
            .aligned(Align::Right),
        transparentLabel("透明标签18", {96, 56, 72, 72}).in("数学框").text("+").colour(kRed)
            .withFont("宋体", 96, true).aligned(Align::Right),
        button("按钮1", {304, 192, 64, 48}).in("数学框").text("确 定").tabStop().onClick(OnArithmeticCheckClicked),

        // Page 1: the pinyin character test. The reward panel comes first, so that it covers the page.
        pictureBox("图片框9", {10, 30, 400, 288}).in("选择夹1", 1).hidden().withEdge(Edge::Sunken).background(kWhite),
        Bubble("标签13", {216, 152, 32, 40}, 29, true, 0x80A080_rgb),
        Bubble("标签12", {80, 32, 32, 40}, 35, true, 0xFF00FF_rgb),
        timer("时钟10", 0).in("图片框9"),
        timer("时钟9", 0).in("图片框9"),
        superButton("超级按钮1", {291, 251, 31, 16}).in("图片框9").text("停止").tabStop().onClick(OnRewardStopClicked),
        timer("时钟7", 0).in("图片框9"),
        Bubble("标签11", {152, 48, 32, 40}, 48, true, 0x00FFFF_rgb),
        Bubble("标签10", {144, 144, 32, 40}, 35, true, kBlue),
        Bubble("标签9", {288, 56, 32, 40}, 48, false, 0xFFA8FF_rgb),
        Bubble("标签8", {216, 24, 32, 40}, 35, true, 0x00FF00_rgb),
        Bubble("标签7", {336, 32, 32, 40}, 35, true, 0xFF00FF_rgb),
        Bubble("标签6", {24, 40, 32, 40}, 29, true, 0x80A080_rgb),
        Bubble("标签5", {16, 168, 32, 40}, 48, true, 0x80E000_rgb),
        Bubble("标签4", {64, 120, 32, 40}, 32, true, kRed),
        Bubble("标签3", {352, 144, 32, 40}, 48, true, 0x008080_rgb),
        label("标签2", {73, 247, 208, 24}).in("图片框9").text("[ 让眼睛休息一下吧！我们接着再来！]")
            .colour(0x808080_rgb).background(kWhite),
        label("标签1", {82, 192, 232, 32}).in("图片框9").text("哇噻！！！ 你好棒喔！！！")
            .withFont("文鼎ＰＯＰ－４", 19).colour(kRed).background(kWhite),
        RewardAnimation("图片框15", {272, 112, 32, 40}, "reward_15.gif"),
        RewardAnimation("图片框14", {336, 88, 24, 40}, "reward_14.gif"),
        RewardAnimation("图片框13", {232, 72, 22, 36}, "reward_13.gif"),
        RewardAnimation("图片框12", {112, 104, 32, 40}, "reward_12.gif"),
        RewardAnimation("图片框11", {176, 88, 24, 40}, "reward_11.gif"),
        RewardAnimation("图片框10", {32, 80, 40, 40}, "reward_10.gif"),

        pictureBox("图片框8", {320, 86, 64, 57}).in("选择夹1", 1).withEdge(Edge::Single).background(kWhite)
            .showing("smiley.gif", PictureMode::CentreFit).playing(),
        timer("时钟4", 60000).in("图片框8"),
        transparentLabel("透明标签5", {163, 154, 103, 17}).in("选择夹1", 1).text("% 按空格健确定 %")
            .colour(0xFF8000_rgb).wrapped(),
        timer("时钟8", 1000).in("选择夹1", 1),
        timer("时钟5", 2500, OnBannerTimer).in("选择夹1", 1),
        timer("时钟3", 0, OnTestClockTick).in("选择夹1", 1),
        timer("时钟2", 0).in("选择夹1", 1),
        timer("时钟1", 3000, OnSmallAnimationTimer).in("选择夹1", 1),
        transparentLabel("透明标签15", {89, 268, 8, 16}).in("选择夹1", 1).text("：").colour(kRed),
        transparentLabel("透明标签6", {79, 267, 18, 17}).in("选择夹1", 1).colour(kRed).withFont("新宋体", 12),
        progressBar("进度条1", {68, 226, 285, 18}).in("选择夹1", 1).withEdge(Edge::Single),
        pictureBox("语文框", {10, 30, 400, 288}).in("选择夹1", 1).withEdge(Edge::Sunken).background(0x80A080_rgb)
            .playing(),
        PanelText("透明标签1", {112, 40, 160, 24}, "1", kRed),
        PanelText("透明标签4", {344, 192, 45, 25}, "  ", kRed).withFont("新宋体", 20, true, true),
        PanelText("透明标签12", {296, 234, 16, 16}, "题", kBlack),
        PanelText("透明标签8", {278, 234, 15, 15}, "0", kRed),
        PanelText("透明标签11", {240, 230, 32, 24}, "答错：", kBlack),
        PanelText("透明标签13", {200, 234, 16, 16}, "题", kBlack),
        PanelText("透明标签7", {181, 235, 24, 15}, "0", kRed),
        PanelText("透明标签10", {145, 234, 32, 16}, "答对：", kBlack),
        PanelText("透明标签14", {88, 239, 12, 8}, "1", kRed),
        PanelText("透明标签9", {8, 232, 136, 22}, "测试时间：      分钟", kBlack),
        PanelText("透明标签3", {8, 8, 105, 108}, "", kRed).withFont("新宋体", 96, true).withEffect(TextEffect::Shadow),
        PanelText("透明标签2", {9, 192, 48, 24}, "正确率：", kBlack),
        editBox("编辑框1", {114, 70, 176, 40}).in("语文框").withEdge(Edge::Sunken).colour(kRed)
            .background(0xC0C0C0_rgb).withFont("Georgia", 29, true).maxLength(7).tabStop()
            .onKeyDown(OnPinyinKeyDown),
        label("标签14", {128, 110, 24, 16}).in("选择夹1", 1).text("").colour(kBlack).background(kButtonFace),

        // Page 2: the poem reader.
        transparentLabel("zi2", {255, 74, 56, 17}).in("唐诗框").text("【注解】：").colour(kBlack),
        transparentLabel("zi1", {6, 166, 56, 24}).in("唐诗框").text("【评析】：").colour(kBlack),
        editBox("注解", {272, 126, 120, 72}).in("选择夹1", 2).withEdge(Edge::Sunken).colour(kRed)
            .background(0xECECEC_rgb).multiLine().wrapped().readOnly().tabStop(),
        editBox("评析", {24, 222, 368, 88}).in("选择夹1", 2).withEdge(Edge::Sunken).colour(kWhite)
            .background(0x80A080_rgb).multiLine().wrapped().readOnly().tabStop(),
        transparentLabel("唐诗", {19, 16, 200, 144}).in("唐诗框").colour(0xFF00FF_rgb).withFont("新宋体", 24, true)
            .aligned(Align::Centre).multiLine(),
        pictureBox("唐诗框", {10, 29, 400, 288}).in("选择夹1", 2).withEdge(Edge::Sunken).showing("poem_panel.jpg"),
    },
};

}  // namespace app
