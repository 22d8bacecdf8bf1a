#pragma once
// Whether this run has the developer panel enabled: from the panel's first opening (F12, the
// --dev-panel option, a script's "key F12") to the end of the run. The board's developer keys,
// which skip levels and add bottles for free, act only then.
class DeveloperPanel {
 public:
  static bool Enabled() { return enabled_; }
  // For the rest of the current App.
  static void Enable();

 private:
  static inline bool enabled_ = false;
};
