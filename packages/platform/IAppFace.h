/*
 * Lets the package reach sounds, texts, resources and notices through abstract calls. Typed
 * loading goes through LoadAb, which derives the resource kind from T and leaves the lookup to the
 * implementer.
 */
#pragma once
// What the MarlPlatform package (host bridge, ads, pacing) needs from the application.
#include "engine/resources/ResourceKind.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace MarlPlatform {

class IAppFace {
 public:
  virtual ~IAppFace() = default;

  virtual void PlayClickAuio(std::int32_t audioId) = 0;
  virtual std::string GetLanguage(const std::string& key) = 0;
  // The pointer returned must really hold an object of the requested kind, because LoadAb casts it
  // without a check.
  virtual std::shared_ptr<void> LoadAbOfKind(std::string_view resPathObj, std::string_view abName,
                                             const engine::resources::ResourceKind& kind) = 0;
  virtual void Notice(const std::string& str) = 0;
  virtual void NoticeMsg(const std::string& str) = 0;
  virtual void UserType(bool isNotOrganic) = 0;

  template <typename T>
  std::shared_ptr<T> LoadAb(std::string_view resPathObj, std::string_view abName) {
    // The cast shares ownership with the loaded pointer, and null stays null.
    return std::static_pointer_cast<T>(LoadAbOfKind(resPathObj, abName, engine::resources::ResourceKindOf<T>()));
  }
};

}  // namespace MarlPlatform
