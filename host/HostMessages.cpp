/*
 * Carries messages from the host's threads to components in the scene. Send only appends to a
 * queue under the mutex; a poll-phase hook in the frame loop runs Deliver, which empties the queue
 * and resolves each receiver by its path at that moment. A message therefore reaches whatever node
 * has the name when it is delivered, not when it was sent.
 */
#include "host/HostMessages.h"

#include "engine/core/App.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "host/HostReceiver.h"

#include <utf8.h>

namespace host {

HostMessages::HostMessages(engine::App& app) : app_(app) {
  hook_ = app_.Loop().AddHook(engine::FramePhase::Poll, [this] { Deliver(); });
}

// The hook's callback holds this object's address, so it has to go before the object does.
HostMessages::~HostMessages() { app_.Loop().RemoveHook(hook_); }

HostMessages& HostMessages::Install(engine::App& app) {
  if (HostMessages* installed = app.FindService<HostMessages>()) return *installed;
  return app.AddService(std::make_unique<HostMessages>(app));
}

HostMessages* HostMessages::Find() {
  return engine::App::FindCurrent<HostMessages>();
}

void HostMessages::Send(std::string receiver, std::string method, std::string text) {
  std::lock_guard lock(mutex_);
  queue_.push_back({std::move(receiver), std::move(method), std::move(text)});
}

std::size_t HostMessages::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void HostMessages::Deliver() {
  std::vector<Message> due;
  {
    // The lock covers just the swap. A receiver may call Send while it handles a message, and with
    // the mutex still held that would deadlock; its message lands in the emptied queue instead.
    std::lock_guard lock(mutex_);
    due.swap(queue_);
  }
  for (const Message& message : due) {
    // Caught per message, so a receiver that throws does not cost the messages queued after it.
    try {
      DeliverOne(message);
    } catch (...) {
      engine::Failures::ReportCurrent("the host message " + message.receiver + "." + message.method);
    }
  }
}

void HostMessages::DeliverOne(const Message& message) const {
  const std::string name = message.receiver + "." + message.method;
  // A text of exactly 65536 bytes still passes. The size is tested first, so an overlong text is
  // not scanned for valid UTF-8.
  if (message.text.size() > kMaxText || !utf8::is_valid(message.text.begin(), message.text.end())) {
    engine::Log::Error("the host message {0} carries a text the game cannot read ({1} bytes, {2}); dropped", name,
                       message.text.size(), message.text.size() > kMaxText ? "too long" : "not UTF-8");
    return;
  }
  auto* graph = app_.FindService<engine::SceneGraph>();
  engine::Node* node = graph && !message.receiver.empty() ? graph->FindPath(message.receiver) : nullptr;
  HostReceiver* receiver = node ? node->GetComponent<HostReceiver>() : nullptr;
  if (!receiver) {
    engine::Log::Error("the host message {0} has no receiver named \"{1}\"; dropped", name, message.receiver);
    return;
  }
  engine::Log::Debug("host message {0}({1})", name, message.text);
  if (!receiver->OnHostMessage(message.method, message.text))
    engine::Log::Error("the host message {0}: the receiver has no method \"{1}\"; dropped", name, message.method);
}

}  // namespace host
