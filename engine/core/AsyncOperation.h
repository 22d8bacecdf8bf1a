#pragma once
// Work that finishes in a later frame (a web request, a load): what a routine can wait for with
// `co_await WaitFor{operation}`.
namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
};

}  // namespace engine
