// A tool's phase lasts while the document still shows the tool's work.
#include "document/tool_phase.h"

#include <gtest/gtest.h>

namespace zefrin {
namespace {

enum class Phase : uint8_t { None, First, Second };

TEST(ToolPhase, EndsWhenTheDocumentDropsTheWorkOrAnotherToolStartsItsOwn) {
  ImageDocument doc(20, 20, 0);
  ToolPhase<Phase> one, other;
  one.set(doc, Phase::First);
  one.set(doc, Phase::Second);  // the same work goes on
  EXPECT_EQ(one.get(doc), Phase::Second);
  EXPECT_TRUE(doc.toolWorkShown());

  other.set(doc, Phase::First);  // another tool's work replaces it
  EXPECT_EQ(one.get(doc), Phase::None);
  EXPECT_EQ(other.get(doc), Phase::First);

  doc.hideSelectionFrame();  // dropped from outside, as a new undo step does
  EXPECT_EQ(other.get(doc), Phase::None);
  EXPECT_FALSE(doc.toolWorkShown());

  one.set(doc, Phase::First);
  ImageDocument second(20, 20, 0);  // a phase belongs to its own document
  second.startToolWork();
  EXPECT_EQ(one.get(second), Phase::None);
  EXPECT_EQ(one.get(doc), Phase::First);

  one.set(doc, Phase::None);
  EXPECT_FALSE(doc.toolWorkShown());
}

}  // namespace
}  // namespace zefrin
