#include "runtime/units/unit_factory.h"

#include "runtime/units/button.h"
#include "runtime/units/colour_picker.h"
#include "runtime/units/edit_box.h"
#include "runtime/units/hyperlink_box.h"
#include "runtime/units/image_button.h"
#include "runtime/units/label.h"
#include "runtime/units/picture_box.h"
#include "runtime/units/progress_bar.h"
#include "runtime/units/super_button.h"
#include "runtime/units/tab_control.h"
#include "runtime/units/timer.h"
#include "runtime/units/transparent_label.h"
#include "runtime/units/tree_box.h"

namespace rt {

std::unique_ptr<Unit> MakeUnit(const UnitTemplate& spec, Window& window, QWidget* parent) {
  switch (spec.kind) {
    case Kind::Label: return std::make_unique<Label>(spec, window, parent);
    case Kind::TransparentLabel: return std::make_unique<TransparentLabel>(spec, window, parent);
    case Kind::EditBox: return std::make_unique<EditBox>(spec, window, parent);
    case Kind::PictureBox: return std::make_unique<PictureBox>(spec, window, parent);
    case Kind::Button: return std::make_unique<Button>(spec, window, parent);
    case Kind::ImageButton: return std::make_unique<ImageButton>(spec, window, parent);
    case Kind::SuperButton: return std::make_unique<SuperButton>(spec, window, parent);
    case Kind::ProgressBar: return std::make_unique<ProgressBar>(spec, window, parent);
    case Kind::TabControl: return std::make_unique<TabControl>(spec, window, parent);
    case Kind::ColourPicker: return std::make_unique<ColourPicker>(spec, window, parent);
    case Kind::HyperlinkBox: return std::make_unique<HyperlinkBox>(spec, window, parent);
    case Kind::Timer: return std::make_unique<Timer>(spec, window);
    case Kind::TreeBox: return std::make_unique<TreeBox>(spec, window, parent);
  }
  return nullptr;
}

}  // namespace rt
