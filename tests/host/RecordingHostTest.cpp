// The recording host: every call written down as the dump shows it, answers from the host behind
// or from the answers set, failures as the host's.
#include "engine/core/App.h"
#include "host/HostClasses.h"
#include "host/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

// Gives one fixed text whatever is called, so "behind" in an answer shows that the call was passed
// on.
class Fixed : public host::HostObject {
 public:
  host::HostAnswer Call(const std::string&, const host::HostArgs&, host::HostResult) override { return std::string("behind"); }
};

TEST(RecordingHost, WritesEveryCallDownAndAnswersFalseAndNothingUnlessToldOtherwise) {
  engine::App app;
  host::RecordingHost& recording = host::RecordingHost::Install(app, "com.example.Host");
  host::HostObject& object = host::HostClasses::Find()->FindClass("com.example.Host")->CallStaticObjectMethod("getInstance");
  // The object reached through the class name is the one Install returned, so calls made on
  // `object` land in the record read below.
  EXPECT_EQ(&object, &recording);
  EXPECT_EQ(host::RecordingHost::Find(), &recording);
  object.CallVoid("EnterApp");
  EXPECT_FALSE(object.CallTruth("IsReadyRewardedAd"));
  EXPECT_EQ(object.CallText("GetCountryCode"), "");
  recording.Answer("IsReadyRewardedAd", true);
  EXPECT_TRUE(object.CallTruth("IsReadyRewardedAd"));
  object.CallVoid("MyLog", {std::string("a"), std::string("b"), std::string(""), std::string("3")});
  object.CallVoid("Vibrate", {150});
  object.CallVoid("PlayBannerAd", {true});
  recording.Fail("GetCountryCode", "the host threw");
  EXPECT_THROW(object.CallText("GetCountryCode"), host::HostError);
  recording.Answer("Vibrate", std::string("oops"));
  EXPECT_THROW(object.CallVoid("Vibrate", {1}), host::HostError) << "an answer of the wrong kind is the host's failure";
  // Calls that threw are in the list as well: the second GetCountryCode and Vibrate:1. An empty
  // argument keeps its place, which gives the double colon in MyLog:a:b::3.
  EXPECT_EQ(recording.Calls(), (std::vector<std::string>{"EnterApp", "IsReadyRewardedAd", "GetCountryCode", "IsReadyRewardedAd",
                                                         "MyLog:a:b::3", "Vibrate:150", "PlayBannerAd:true",
                                                         "GetCountryCode", "Vibrate:1"}));
  // Count goes by the whole method name and ignores arguments: Vibrate:150 and Vibrate:1 make two,
  // and a mere beginning of the name matches nothing.
  EXPECT_EQ(recording.Count("Vibrate"), 2);
  EXPECT_EQ(recording.Count("Vib"), 0);
}

TEST(RecordingHost, WithAHostBehindItForwardsEveryCallAndStillWritesItDown) {
  engine::App app;
  Fixed behind;
  host::RecordingHost& recording = host::RecordingHost::Install(app, "com.example.Host", &behind);
  // With a host behind, its answer wins over one set on the recording.
  recording.Answer("GetCountryCode", std::string("ignored"));
  EXPECT_EQ(recording.CallText("GetCountryCode"), "behind");
  EXPECT_EQ(recording.Calls(), (std::vector<std::string>{"GetCountryCode"}));
}

// Over an evening of play the record keeps the last thousand calls, not every one.
TEST(RecordingHost, KeepsTheLastThousandCalls) {
  engine::App app;
  host::RecordingHost& recording = host::RecordingHost::Install(app, "com.example.Host");
  // Of 1500 calls the first 500 drop out, so the record starts at Level_501 and stays in the order
  // of the calls.
  for (int level = 1; level <= 1500; ++level) recording.CallVoid("Log_Upload", {"Level_" + std::to_string(level)});
  const std::vector<std::string> calls = recording.Calls();
  // Stops here on a wrong size, since front and back may not be called on an empty vector.
  ASSERT_EQ(calls.size(), 1000u);
  EXPECT_EQ(calls.front(), "Log_Upload:Level_501");
  EXPECT_EQ(calls.back(), "Log_Upload:Level_1500");
}

TEST(HostClass, AnUnknownStaticMethodOrClassIsNoObject) {
  engine::App app;
  host::HostClasses& classes = host::HostClasses::Install(app);
  // An unknown class comes back as null for the caller to check, while an unknown static method on
  // a known class throws.
  EXPECT_EQ(classes.FindClass("com.example.None"), nullptr);
  host::HostClass& empty = classes.Register("com.example.Empty");
  EXPECT_THROW(empty.CallStaticObjectMethod("getInstance"), host::HostError);
  // Now the method is found but yields null. That throws as well, because CallStaticObjectMethod
  // hands back a reference, which cannot stand for no object.
  empty.AddStaticObjectMethod("getInstance", [] { return nullptr; });
  EXPECT_THROW(empty.CallStaticObjectMethod("getInstance"), host::HostError);
}

}  // namespace
