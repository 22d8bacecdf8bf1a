/*
 * Checks that BaseControl creates one instance per App on first use and runs the overridden Init()
 * before that instance is stored.
 */
#include "engine/core/App.h"
#include "packages/resframe/BaseControl.h"

#include <gtest/gtest.h>

namespace {

int g_inits = 0;

class Loader : public MarlResFrame::GameCore::BaseControl<Loader> {
 public:
  int loaded = 0;
  bool storedDuringInit = true;

 protected:
  void Init() override {
    ++g_inits;
    loaded = 300;
    // Peek() does not create an instance, so it can be asked from within Init().
    storedDuringInit = engine::LazyInstance<Loader>::Peek() != nullptr;
  }
};

TEST(BaseControl, FirstInstanceRunsTheOverrideOnceBeforeStoringIt) {
  // The counter is global and shared by both tests, so each resets it.
  g_inits = 0;
  engine::App app;
  Loader& first = Loader::Instance();
  EXPECT_EQ(first.loaded, 300);
  EXPECT_FALSE(first.storedDuringInit);
  EXPECT_EQ(&Loader::Instance(), &first);
  EXPECT_EQ(g_inits, 1);
}

TEST(BaseControl, EachAppGetsItsOwn) {
  g_inits = 0;
  for (int i = 0; i < 2; ++i) {
    engine::App app;
    Loader::Instance();
  }
  EXPECT_EQ(g_inits, 2);
  // With the last App gone, its instance is gone too.
  EXPECT_EQ(engine::LazyInstance<Loader>::Peek(), nullptr);
}

}  // namespace
