/*
 * Checks the table that settingFields returns. Each non-retired field must be settable by its
 * plain name and by its stored key through setSettingField, and settingFieldText must write text
 * that reads back to the same record. findSettingField must resolve every name and key to that
 * field's own entry. Refused text must throw OptionError with a message naming the field and the
 * expected form, and must leave the settings as they were. Some fields write to
 * ColoursDialogChoices rather than GenerationSettings, so the four-argument setter takes both
 * records; the three-argument form used later takes the settings alone.
 */
#include "cli/setting_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/option_error.h"

namespace zefrin {
namespace {

// Every field set by its plain name to a value that differs from its
// default; the expected record is written out member by member, so a field
// missing from the table (or pointing at the wrong member) shows up as a
// difference. Its stored key sets the same member.
TEST(SettingFields, EveryFieldIsSettableByItsNameAndItsStoredKey) {
  // Two pairs of records: one pair is filled by plain name and the other by stored key, and the
  // pairs are compared once the loop ends.
  GenerationSettings set;
  GenerationSettings setByKey;
  ColoursDialogChoices dialog;
  ColoursDialogChoices dialogByKey;
  // The counter starts at 1000 and rises by one per non-retired field, so every field gets a
  // distinct value. The expected record below counts from the same start in table order, so its
  // assignments must follow the table's order exactly.
  int32_t value = 1000;
  for (const SettingField& field : settingFields()) {
    // Retired fields take no value here and do not advance the counter.
    if (field.kind == SettingField::Kind::Retired) continue;
    const std::string text =
        field.kind == SettingField::Kind::Float ? std::to_string(value) + ".5" : std::to_string(value);
    setSettingField(set, dialog, field.name, text);
    setSettingField(setByKey, dialogByKey, field.key, text);
    ++value;
  }
  EXPECT_EQ(setByKey, set);
  EXPECT_EQ(dialogByKey, dialog);
  // What files store reads back as the same record.
  GenerationSettings readBack;
  ColoursDialogChoices readBackDialog;
  for (const SettingField& field : settingFields()) {
    // This loop visits every entry, retired ones included, and feeds back the text
    // settingFieldText produced for it.
    setSettingField(readBack, readBackDialog, field.key, settingFieldText(set, dialog, field));
  }
  EXPECT_EQ(readBack, set);
  EXPECT_EQ(readBackDialog, dialog);
  GenerationSettings expected;
  int32_t v = 1000;
  // Each member takes the next counter value in table order, so columnCount gets 1000 and rowCount
  // gets 1001. The dialog members interleaved below show which table entries write to
  // ColoursDialogChoices.
  expected.columnCount = v++;
  expected.rowCount = v++;
  expected.outlineCount = v++;
  // For example, 1003 becomes 1003.5f, matching the "1003.5" the loop sent.
  expected.segmentPauseSeconds = static_cast<float>(v++) + 0.5f;
  expected.linePauseSeconds = static_cast<float>(v++) + 0.5f;
  expected.lineWidth = v++;
  expected.rasterMode = v++;
  expected.colourPieceLength = v++;
  expected.penStyle = v++;
  expected.clearBeforeRun = v++;
  expected.coloursAlongLine = v++;
  ColoursDialogChoices expectedDialog;
  expectedDialog.nextGradientEnd = v++;
  expected.multicolourVariant = v++;
  expected.backgroundColour = v++;
  expectedDialog.clickAddsColours = v++;
  expectedDialog.gradientStyle = v++;
  expected.colourCount = v++;
  expected.leftSideColour = v++;
  expected.rightSideColour = v++;
  expected.topSideColour = v++;
  expected.bottomSideColour = v++;
  expected.typedBorderWidth = v++;
  expected.borderWidthConfirmed = v++;
  expected.borderChecked = v++;
  expected.drawLeftSide = v++;
  expected.drawRightSide = v++;
  expected.drawTopSide = v++;
  expected.drawBottomSide = v++;
  expected.innermostOutlinePercent = v++;
  expected.outlinesUseColourSet = v++;
  expected.equalOutlineSteps = v++;
  expected.innermostFirst = v++;
  expected.imageWidth = v++;
  expected.imageHeight = v++;
  expected.patternWidth = v++;
  expected.patternHeight = v++;
  expected.patternLeft = v++;
  expected.patternTop = v++;
  expected.distortion = v++;
  // mode is an enum, so its counter value is cast.
  expected.mode = static_cast<GenerationMode>(v++);
  expected.pattern = v++;
  expected.patternParameter1 = v++;
  expected.patternParameter2 = v++;
  expected.columnsLeftToRight = v++;
  expected.turn = v++;
  expected.firstShape = v++;
  expected.secondShape = v++;
  expected.firstShapeParameter1 = v++;
  expected.firstShapeParameter2 = v++;
  expected.firstShapeParameter3 = v++;
  expected.secondShapeParameter1 = v++;
  expected.secondShapeParameter2 = v++;
  expected.secondShapeParameter3 = v++;
  expected.rotationDegrees = v++;
  expected.perspective = v++;
  expected.drawLines = v++;
  expected.drawBorder = v++;
  expected.borderWidth = v++;
  // simpleBorder is int16_t; its counter value here is 1059, which fits.
  expected.simpleBorder = static_cast<int16_t>(v++);
  // The counters agree only if the table has exactly as many non-retired fields as the assignments
  // above, so an added or dropped field fails here.
  EXPECT_EQ(value, v);
  EXPECT_EQ(set, expected);
  EXPECT_EQ(dialog, expectedDialog);

  // No key or name stands for two fields.
  for (const SettingField& field : settingFields()) {
    // The lookup must return the table entry itself, so a key or name shared by two entries would
    // resolve to one of them and fail for the other.
    EXPECT_EQ(findSettingField(field.key), &field) << field.key;
    EXPECT_EQ(findSettingField(field.name), &field) << field.name;
  }
}

TEST(SettingFields, ValuesByKind) {
  GenerationSettings set;
  // #RRGGBB is reversed into the stored 0xBBGGRR order: red 00, green 00 and blue 80 are stored as
  // 0x800000.
  setSettingField(set, "backcolor", "#000080");
  EXPECT_EQ(set.backgroundColour, 0x800000);
  // The 0x form is already in stored order and is kept as written.
  setSettingField(set, "obvcolup", "0x00FFFF");
  EXPECT_EQ(set.topSideColour, 0x00FFFF);
  setSettingField(set, "backcolor", "-1");  // the record holds any 32-bit value
  EXPECT_EQ(set.backgroundColour, -1);
  setSettingField(set, "segpause", "0.1");
  EXPECT_FLOAT_EQ(set.segmentPauseSeconds, 0.1f);
  // simpleBorder is a 16-bit field but takes negative values.
  setSettingField(set, "simpleborder", "-1");
  EXPECT_EQ(set.simpleBorder, -1);
  setSettingField(set, "alpha", "-90");
  EXPECT_EQ(set.rotationDegrees, -90);
  // The plain name accepts the same colour forms: #102030 is stored as 0x302010.
  setSettingField(set, "backgroundColour", "#102030");
  EXPECT_EQ(set.backgroundColour, 0x302010);
}

TEST(SettingFields, MistakesSayWhat) {
  struct Case {
    const char* name;
    const char* value;
    const char* message;
  };
  // Names and keys are case-sensitive. Out-of-range integers get the field's range in the message
  // (32-bit for contup, 16-bit for simpleborder), and a # colour with the wrong digit count gets
  // the colour message.
  const Case cases[] = {
      {"Contup", "5", "unknown genset field 'Contup'"},
      {"operationmode", "1", "unknown genset field 'operationmode'"},
      {"contup", "abc", "bad value for contup: 'abc' (expected a whole number)"},
      {"contup", "2.5", "bad value for contup: '2.5' (expected a whole number)"},
      {"contup", "", "bad value for contup: '' (expected a whole number)"},
      {"contup", "99999999999",
       "bad value for contup: '99999999999' (expected a whole number -2147483648..2147483647)"},
      {"contup", "-2147483649",
       "bad value for contup: '-2147483649' (expected a whole number -2147483648..2147483647)"},
      {"segpause", "fast", "bad value for segpause: 'fast' (expected a number)"},
      {"segmentPauseSeconds", "fast", "bad value for segmentPauseSeconds: 'fast' (expected a number)"},
      {"ColumnCount", "5", "unknown genset field 'ColumnCount'"},
      {"backcolor", "#12", "bad value for backcolor: '#12' (expected a colour 0xBBGGRR or #RRGGBB)"},
      {"simpleborder", "40000", "bad value for simpleborder: '40000' (expected a whole number -32768..32767)"},
      {"breakrun", "x", "bad value for breakrun: 'x' (expected a whole number)"},
  };
  for (const Case& c : cases) {
    GenerationSettings set;
    try {
      setSettingField(set, c.name, c.value);
      ADD_FAILURE() << c.name << "=" << c.value << " was accepted";
    } catch (const OptionError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    // A default record is compared after each refusal, so a setter that stored part of a value
    // before throwing would fail here.
    EXPECT_EQ(set, GenerationSettings{}) << "a refused value changed the settings";
  }
}

}  // namespace
}  // namespace zefrin
