#pragma once
// Pictures decoded on a worker thread ahead of their first use, so that the view or scene that
// needs them finds them ready instead of stalling its frame on PNG decoding. Names are the
// texture library's ("UI/UI_Splash" is "<folder>/UI/UI_Splash.png"); a name without a readable
// picture is dropped quietly, and whoever asks for it later meets the fault itself.
#include "engine/render/ImageCodec.h"

#include <nlohmann/json_fwd.hpp>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine::render {

class PicturePrefetch {
 public:
  explicit PicturePrefetch(std::filesystem::path folder);
  // Stops once the picture being decoded is done; what waits is dropped.
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // Queues `name` unless it is queued, being decoded or waiting to be taken.
  void Add(const std::string& name);
  // The strings of editor data `data` that could name pictures, once each (the worker drops
  // those that are texts or node names).
  static std::vector<std::string> NamesIn(const nlohmann::json& data);

  // The decoded picture `name`, waiting while it is being decoded. Nothing when it was never
  // queued, could not be decoded, or the worker has not reached it yet (it is then unqueued:
  // the caller decodes it at once, which is as quick as waiting).
  std::optional<Image> Take(const std::string& name);
  // Decoded pictures not yet taken.
  std::size_t Waiting();

 private:
  void Work(std::stop_token stop);
  void Decode(const std::string& name);

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  std::deque<std::string> queue_;
  std::set<std::string, std::less<>> queued_;
  std::optional<std::string> busy_;
  std::map<std::string, Image, std::less<>> ready_;
  std::jthread worker_;
};

}  // namespace engine::render
