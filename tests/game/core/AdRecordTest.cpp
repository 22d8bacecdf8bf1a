#include "engine/core/App.h"
#include "game/core/AdRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every ad request is kept with its answer for QA's dump; over an evening of play only the last
// thousand, so the record does not grow without end.
TEST(AdRecordTest, KeepsTheLastThousandRequestsWithTheirAnswers) {
  engine::App app;
  AdRecord& record = AdRecord::Instance();
  std::vector<std::size_t> numbers;
  for (int i = 0; i < 1500; ++i) numbers.push_back(record.Add("Rewarded", std::to_string(i)));
  ASSERT_EQ(record.Entries().size(), 1000u);
  EXPECT_EQ(record.Entries().front().request, "Rewarded:500");
  EXPECT_EQ(record.Entries().back().request, "Rewarded:1499");
  record.Answer(numbers[1499], true);
  record.Answer(numbers[500], false);
  record.Answer(numbers[10], true);  // no longer kept: nothing changes
  EXPECT_EQ(record.Entries().back().answer, true);
  EXPECT_EQ(record.Entries().front().answer, false);
  EXPECT_EQ(std::count_if(record.Entries().begin(), record.Entries().end(), [](const auto& e) { return e.answer; }), 2);
}

}  // namespace
