// An error that the user has been told of is told no more, however it travels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/system/errors.h"
#include "system/observation.h"

namespace {

using KXS::Error::Exception;
using KXS::Error::Severe;

// The notices of the test; the standard streams again afterwards.
class HostErrors : public testing::Test {
 protected:
  void SetUp() override {
    host::set_notice_sink([this](std::string_view line) { told_.emplace_back(line); });
  }
  void TearDown() override { host::set_notice_sink({}); }

  std::vector<std::string> told_;
};

TEST_F(HostErrors, AnErrorMarkedAsReportedIsToldNoMoreEvenAfterConversion) {
  const Exception fresh{ErrorCode::kRlistBadFile, "line 3: no value"};
  fresh.Report();
  EXPECT_EQ(told_, std::vector<std::string>{"reported: line 3: no value"});

  told_.clear();
  const Exception told{ErrorCode::kRlistBadFile, "line 4: no value"};
  told.MarkReported();
  told.Report();
  const Severe converted = Severe::Convert(told);
  converted.Report();
  EXPECT_TRUE(converted.IsReported());
  EXPECT_EQ(converted.askCode(), ErrorCode::kRlistBadFile);
  EXPECT_TRUE(told_.empty());
}

}  // namespace
