#pragma once
// Base of the plain (non-scene) singletons: one T per App, created on first use, whose Init runs
// before Instance first returns it. An Init must therefore not read its own class's Instance.
// Its routines run on the process-wide RoutineMgr, since the singleton is no scene component.
#include "engine/core/LazyInstance.h"
#include "packages/common/time/RoutineMgrHelpers.h"

#include <memory>

namespace MarlResFrame::GameCore {

template <typename T>
class BaseControl : public Common::RoutineMgrHelpers {
 public:
  virtual ~BaseControl() = default;
  BaseControl(const BaseControl&) = delete;
  BaseControl& operator=(const BaseControl&) = delete;

  static T& Instance() {
    return engine::LazyInstance<T>::Get([] {
      auto created = std::make_unique<T>();
      static_cast<BaseControl*>(created.get())->Init();
      return created.release();
    });
  }

 protected:
  BaseControl() = default;
  // Loads the subclass's data; called exactly once, on the new object.
  virtual void Init() {}
};

}  // namespace MarlResFrame::GameCore
