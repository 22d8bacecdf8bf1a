#pragma once
// Base of settings objects whose names and values must not be readable or editable in the save
// store: the encrypting twin of BaseGamePrefs. Each concrete store T exists once per App, fixes
// its prefix in Init, and reaches the typed, cached, encrypted setters and getters of
// SecretPrefsStore (the stored form and why it is weak: SecretCipher.h). No store of the game uses
// it yet; it is a facility of the package.
#include "engine/core/LazyInstance.h"
#include "packages/common/model/SecretPrefsStore.h"

#include <memory>

namespace Common {

template <typename T>
class BaseGamePrefsSecret : public SecretPrefsStore {
 public:
  // The store of type T, created on first use; its Init runs before it is handed out.
  static T& Instance() {
    return engine::LazyInstance<T>::Get([] {
      auto created = std::make_unique<T>();
      static_cast<BaseGamePrefsSecret*>(created.get())->Init("");
      return created.release();
    });
  }

 protected:
  BaseGamePrefsSecret() = default;
};

}  // namespace Common
