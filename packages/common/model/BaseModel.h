#pragma once
// Base of every model singleton: a list of subscribers, in registration order, to which a numbered
// event is delivered synchronously. A failing subscriber is logged and skipped; changing the list
// from inside a delivery ends that delivery with an error to the raiser.
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "packages/common/model/BaseModelEvent.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Common {

template <typename T>
class BaseModel {
 public:
  virtual ~BaseModel() = default;
  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;

  // The model, created on first use; its Init runs before it is stored.
  static T& Instance() {
    return engine::LazyInstance<T>::Get([] {
      T* created = new T();
      static_cast<BaseModel*>(created)->Init();
      return created;
    });
  }

  void RegisterDataUpdate(BaseModelEvent* view) {
    if (view == nullptr || Contains(view)) return;
    m_DataUpdateViews.push_back(view);
    ++version_;
  }

  void UnRegisterDataUpdate(BaseModelEvent* view) {
    auto it = std::find(m_DataUpdateViews.begin(), m_DataUpdateViews.end(), view);
    if (it == m_DataUpdateViews.end()) return;
    m_DataUpdateViews.erase(it);
    ++version_;
  }

  void DataUpdate(std::int32_t code) {
    const std::uint64_t version = version_;
    // By index: a subscriber that changes the list must not leave us on a dangling iterator.
    for (std::size_t i = 0; i < m_DataUpdateViews.size(); ++i) {
      try {
        m_DataUpdateViews[i]->UpdateData(code);
      } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
      } catch (...) {
        engine::Log::Error("{0}", "unknown error in a model subscriber");
      }
      if (version_ != version)
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
  }

  template <typename E>
    requires std::is_enum_v<E>
  void DataUpdate(E codeObj) {
    DataUpdate(static_cast<std::int32_t>(codeObj));
  }

  bool Contains(const BaseModelEvent* view) const {
    return std::find(m_DataUpdateViews.begin(), m_DataUpdateViews.end(), view) != m_DataUpdateViews.end();
  }

 protected:
  BaseModel() = default;
  virtual void Init() {}

 private:
  std::vector<BaseModelEvent*> m_DataUpdateViews;
  std::uint64_t version_ = 0;  // bumped by every change to the list
};

}  // namespace Common
