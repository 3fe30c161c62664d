/*
 * Redraws the pictures with the generator's functions and compares them with the embedded ones.
 * Each table row pairs a drawing function with the function that returns the embedded picture, and
 * the test calls both with the row's language. One Qt application object, made before the first
 * test of the suite and destroyed after the last, serves all the rows.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <memory>
#include <string>

#include "assets/pictures.h"
#include "tools/genpictures/drawing.h"

namespace {

// The generator draws with the installed fonts; on a machine set up like this one it must draw
// exactly the pictures that are built into the program, pixel for pixel.
class Generator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QGuiApplication keeps references to argc and argv, so they must live as long as the
    // application object; as locals they would dangle on return.
    static int argc = 1;
    static char name[] = "test_genpictures";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  static void TearDownTestSuite() { app_.reset(); }

  // The size check comes first and ends the function on a mismatch, so the loops stay inside both
  // images. Both are brought to one format, so a different storage format does not count as a
  // difference.
  static void ExpectSamePixels(const QImage& drawn, const QImage& embedded) {
    ASSERT_EQ(drawn.size(), embedded.size());
    const QImage a = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage b = embedded.convertToFormat(QImage::Format_RGB32);
    int differences = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        // The count rises only for differing pixels, and the first five are listed: seven
        // differences give five messages and a total of 7.
        if (a.pixel(x, y) != b.pixel(x, y) && ++differences <= 5) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
        }
      }
    }
    EXPECT_EQ(differences, 0) << "run lichtkurven-genpictures to redraw the pictures";
  }

 private:
  static inline std::unique_ptr<QGuiApplication> app_;
};

struct Picture {
  const char* name;
  QImage (*drawn)(lk::Language);
  QImage (*embedded)(lk::Language);
  lk::Language language;
};

void PrintTo(const Picture& row, std::ostream* out) {
  *out << row.name;
}

class Regenerated : public Generator, public ::testing::WithParamInterface<Picture> {};

TEST_P(Regenerated, IsTheEmbeddedPicture) {
  ExpectSamePixels(GetParam().drawn(GetParam().language), GetParam().embedded(GetParam().language));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Regenerated,
    ::testing::Values(
        Picture{"Reference", lk::gen::DrawReference, lk::ReferenceImage, lk::Language::German},
        Picture{"Info", lk::gen::DrawInfo, lk::InfoImage, lk::Language::German},
        Picture{"Data", lk::gen::DrawData, lk::DataImage, lk::Language::German},
        Picture{"ReferenceEnglish", lk::gen::DrawReference, lk::ReferenceImage,
                lk::Language::English},
        Picture{"InfoEnglish", lk::gen::DrawInfo, lk::InfoImage, lk::Language::English},
        Picture{"DataEnglish", lk::gen::DrawData, lk::DataImage, lk::Language::English},
        Picture{"DataHeldBack", lk::gen::DrawDataHeldBack, lk::DataHeldBackImage,
                lk::Language::German},
        Picture{"DataHeldBackEnglish", lk::gen::DrawDataHeldBack, lk::DataHeldBackImage,
                lk::Language::English}),
    [](const ::testing::TestParamInfo<Picture>& row) { return std::string(row.param.name); });

}  // namespace
