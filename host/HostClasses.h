#pragma once
// The host classes the program can reach, by name (a phone host's fully qualified Java name,
// "com.example.Host"). A service of the App: the program registers the classes its host offers
// (DesktopHost, RecordingHost), the game looks them up (see HostObject for the JNI shape).
#include "host/HostClass.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class App;
}

namespace host {

class HostClasses {
 public:
  // Adds the service to `app` unless it has one; answers it.
  static HostClasses& Install(engine::App& app);
  // The current App's, or null when it has none.
  static HostClasses* Find();

  // The class of that name, replacing one registered under it before.
  HostClass& Register(const std::string& name);
  // Null when no class has that name.
  const HostClass* FindClass(const std::string& name) const;

 private:
  std::map<std::string, std::unique_ptr<HostClass>> classes_;
};

}  // namespace host
