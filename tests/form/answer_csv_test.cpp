#include "form/answer_csv.h"
#include "form/ods.h"
#include "tests/support/same_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "model/unknowns.h"

namespace lk {
namespace {

// The teacher's table of a key, whole: the class code in every row, what lining up shows (w - 1),
// the hidden z and the own width, written like the lab's table.
TEST(AnswerCsv, ListsTheUnknownsOfTheKeysClass) {
  const TeacherKey key = ParseTeacherKey("K7QM-2XTA-H3PW").Value.value();
  EXPECT_EQ(WriteAnswerCsv(key, Language::German, CsvConvention::DecimalComma),
            "\xEF\xBB\xBF"
            "Klassencode;Supernova;z aus der Lichtkurve;z aus Spektren;eigene Breite s\r\n"
            "RFE8CV;Unbekannte Supernova A;\"0,65\";\"0,71\";\"0,963\"\r\n"
            "RFE8CV;Unbekannte Supernova B;\"0,49\";\"0,48\";\"1,009\"\r\n"
            "RFE8CV;Unbekannte Supernova C;\"0,91\";\"0,88\";\"1,018\"\r\n"
            "RFE8CV;Unbekannte Supernova D;\"1,11\";\"1,17\";\"0,972\"\r\n"
            "RFE8CV;Unbekannte Supernova E;\"1,04\";\"0,90\";\"1,072\"\r\n");
  EXPECT_EQ(WriteAnswerCsv(key, Language::English, CsvConvention::DecimalPoint),
            "\xEF\xBB\xBF"
            "Class code,Supernova,z from the light curve,z from spectra,own width s\r\n"
            "RFE8CV,Unknown supernova A,0.65,0.71,0.963\r\n"
            "RFE8CV,Unknown supernova B,0.49,0.48,1.009\r\n"
            "RFE8CV,Unknown supernova C,0.91,0.88,1.018\r\n"
            "RFE8CV,Unknown supernova D,1.11,1.17,0.972\r\n"
            "RFE8CV,Unknown supernova E,1.04,0.90,1.072\r\n");
  // The key itself is not in the table.
  const std::string table = WriteAnswerCsv(key, Language::German, CsvConvention::DecimalComma);
  EXPECT_EQ(table.find("K7QM"), std::string::npos);
  EXPECT_EQ(table.find("2XTA"), std::string::npos);
}

// The spreadsheet holds the same table, its numbers as number cells.
TEST(AnswerCsv, TheSpreadsheetHoldsTheSameTable) {
  const ClassCode code = ClassCodeOf(ParseTeacherKey("K7QM-2XTA-H3PW").Value.value());
  const OdsReadResult read = ReadOds(WriteAnswerOds(code, Language::German));
  ASSERT_TRUE(read.Ok());
  EXPECT_TRUE(SameSheet(read.Rows, AnswerTableRows(code, Language::German)));
  ASSERT_EQ(read.Rows.size(), 6U);
  EXPECT_EQ(read.Rows[1][2], SheetCell::Number("0.65"));
  EXPECT_EQ(read.Rows[5][4], SheetCell::Number("1.072"));
}

// Each row holds what the class's unknowns are made with.
TEST(AnswerCsv, AgreesWithTheUnknownsOfTheClassCode) {
  const TeacherKey key = ParseTeacherKey("ZZZZ-2222-ZZZZ").Value.value();
  const UnknownClass unknowns = UnknownSupernovae(ClassCodeOf(key));
  const std::string table = WriteAnswerCsv(key, Language::English, CsvConvention::DecimalPoint);
  for (const UnknownSupernova& u : unknowns) {
    const std::string row = "E49R6Y,Unknown supernova " + std::string(1, u.Entry.Caption.back()) +
                            "," + std::to_string(u.StretchHundredths / 100) + "." +
                            std::to_string(u.StretchHundredths % 100 / 10) +
                            std::to_string(u.StretchHundredths % 10) + ",";
    EXPECT_NE(table.find(row), std::string::npos) << row << "\n" << table;
  }
}

}  // namespace
}  // namespace lk
