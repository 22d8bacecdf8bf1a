#pragma once
// Keeps a text node of a template or scene in the current language: before its first frame it
// finds the node's label (a rich-text interface label, else a plain one, else a rich-text label
// drawn in the scene), registers with LanguageMgr and writes `key`'s text into it; every language
// change writes it again. A node without any of the three labels is left alone.
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine::ui {
class RichText;
class Text;
class WorldText;
}  // namespace engine::ui

namespace Common {

class LanguageItem : public engine::Component {
 public:
  std::string key;
  engine::ui::RichText* richLabel = nullptr;
  engine::ui::WorldText* richWorldLabel = nullptr;
  engine::ui::Text* text = nullptr;

  void RefreshLanguage();

 protected:
  void Start() override;

 private:
  // What the registry holds: it expires with this item (and so with its node and labels).
  std::shared_ptr<LanguageItem> self_{std::make_shared<char>(), this};
};

}  // namespace Common
