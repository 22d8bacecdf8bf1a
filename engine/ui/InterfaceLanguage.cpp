/*
 * Holds one process-wide language tag and the direction derived from it when the tag is set, so
 * layout can ask for the direction without parsing again.
 */
#include "engine/ui/InterfaceLanguage.h"

#include "engine/core/LazyInstance.h"
#include "engine/text/Language.h"

namespace engine::ui {
namespace {

struct Setting {
  std::string tag;
  bool mirrored = false;
};

Setting& Current() {
  return LazyInstance<Setting>::Get([] { return new Setting(); });
}

}  // namespace

void InterfaceLanguage::Set(std::string tag) {
  Setting& setting = Current();
  // Must come before the move below, which empties the tag.
  setting.mirrored = text::ParseLanguage(tag).rightToLeft;
  setting.tag = std::move(tag);
}

const std::string& InterfaceLanguage::Tag() { return Current().tag; }

bool InterfaceLanguage::Mirrored() { return Current().mirrored; }

}  // namespace engine::ui
