/*
 * Passes picture names to one worker thread and decoded images back. A name moves from the queue
 * to busy_ and then, if its file decodes, to ready_, where it stays until Take removes it. mutex_
 * guards these states, but reading and decoding run unlocked, so callers can go on queueing and
 * taking other pictures meanwhile.
 */
#include "engine/render/PicturePrefetch.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::render {

PicturePrefetch::PicturePrefetch(std::filesystem::path folder) : folder_(std::move(folder)) {
  // The decoder's one-time set-up, here rather than racing on the worker.
  IMG_Init(IMG_INIT_PNG);
  worker_ = std::jthread([this](std::stop_token stop) {
    Work(stop);
    SDL_TLSCleanup();  // the decoder's per-thread error text, which SDL frees only for its own threads
  });
}

PicturePrefetch::~PicturePrefetch() {
  worker_.request_stop();
  worker_.join();
}

std::vector<std::string> PicturePrefetch::NamesIn(const nlohmann::json& data) {
  constexpr std::size_t kLongestName = 200;
  std::vector<std::string> names;
  std::set<std::string, std::less<>> seen;
  // An explicit stack instead of recursion, so deeply nested data cannot exhaust the call stack.
  // The last child is visited first.
  std::vector<const nlohmann::json*> open{&data};
  while (!open.empty()) {
    const nlohmann::json& item = *open.back();
    open.pop_back();
    if (item.is_string()) {
      const auto& text = item.get_ref<const std::string&>();
      if (!text.empty() && text.size() <= kLongestName && seen.insert(text).second) names.push_back(text);
    } else if (item.is_structured()) {
      for (const auto& child : item) open.push_back(&child);
    }
  }
  return names;
}

void PicturePrefetch::Add(const std::string& name) {
  std::lock_guard lock(mutex_);
  // The insert does two jobs: it marks the name as queued, and it fails when the name already was.
  if (busy_ == name || ready_.contains(name) || !queued_.insert(name).second) return;
  queue_.push_back(name);
  wake_.notify_one();
}

std::optional<Image> PicturePrefetch::Take(const std::string& name) {
  std::unique_lock lock(mutex_);
  if (queued_.erase(name)) {
    std::erase(queue_, name);
    return std::nullopt;
  }
  // Decode stores the image before Work clears busy_, so once this wait ends the picture is either
  // in ready_ or could not be decoded.
  done_.wait(lock, [&] { return busy_ != name; });
  auto node = ready_.extract(name);
  if (!node) return std::nullopt;
  return std::move(node.mapped());
}

std::size_t PicturePrefetch::Waiting() {
  std::lock_guard lock(mutex_);
  return ready_.size();
}

void PicturePrefetch::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return !queue_.empty(); })) {
    std::string name = std::move(queue_.front());
    queue_.pop_front();
    queued_.erase(name);
    // Set under the same lock that unqueues the name, so Add and Take cannot catch it between the
    // two states.
    busy_ = name;
    lock.unlock();
    Decode(name);
    lock.lock();
    busy_.reset();
    done_.notify_all();
  }
}

void PicturePrefetch::Decode(const std::string& name) {
  Image image;
  std::string fault;
  if (!ReadImageFile(folder_ / (name + ".png"), image, fault)) return;
  std::lock_guard lock(mutex_);
  ready_.emplace(name, std::move(image));
}

}  // namespace engine::render
