// The font list of every dialog of an effect that writes text shows the face
// the text is drawn with: the setting's own face when it is installed, else
// the face the drawing falls back to; the setting itself is left as it was.
#include <cstring>
#include <functional>
#include <string>

#include <QComboBox>
#include <QFontDatabase>

#include <gtest/gtest.h>

#include "effects/ui/CapPhotoDlg.h"
#include "effects/ui/FletDlg.h"
#include "effects/ui/TextDlg.h"
#include "engine/FilSpec.h"
#include "platform/gdi/TextEngine.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// The glyphs of a text set in face, as the drawing lays them out.
std::string GlyphsOf(const std::string& face)
{
    LOGFONT font{};
    font.lfHeight = -40;
    font.lfWeight = FW_NORMAL;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", face.c_str());
    gdi::TextLayout layout;
    const char text[] = "Rag 8&g";
    gdi::LayoutText(font, text, static_cast<int>(std::strlen(text)), true, layout);
    std::string shape = std::to_string(layout.width) + "/" + std::to_string(layout.ascent) + "/" +
                        std::to_string(layout.descent);
    for (const auto& glyph : layout.glyphs) {
        shape += "|" + std::to_string(glyph.pen);
        for (const gdi::GlyphRun& run : *glyph.runs)
            shape += "," + std::to_string(run.dy) + ":" + std::to_string(run.dx0) + "-" + std::to_string(run.dx1);
    }
    return shape;
}

struct FontDialog {
    const char* name;
    // Sets the effect's face and opens its dialog, handing the font list to
    // look at; the face the effect holds afterwards is returned.
    std::function<std::string(CFilSpec&, const char* face, std::function<void(QComboBox*)> look)> open;
};

template <typename Dlg, typename Effect, size_t N>
std::string OpenWithFace(CFilSpec& settings, char (Effect::*field)[N], const char* face,
                         std::function<void(QComboBox*)> look)
{
    settings.SetFilter(Effect::kType, true);
    auto* effect = static_cast<Effect*>(settings.GetFilter());
    std::snprintf(effect->*field, N, "%s", face);
    WhenModalOpens<Dlg>([look](Dlg* d) {
        look(ItemOf<QComboBox>(d, Dlg::IDC_FONT));
        d->reject();
    });
    settings.DoChangeParamsDlg();
    return static_cast<Effect*>(settings.GetFilter())->*field;
}

const FontDialog kFontDialogs[] = {
    {"Captioned Photo",
     [](CFilSpec& settings, const char* face, auto look) {
         return OpenWithFace<CCapPhotoDlg>(settings, &CCapPhoto::m_szFaceName, face, look);
     }},
    {"Fancy Letters",
     [](CFilSpec& settings, const char* face, auto look) {
         return OpenWithFace<CFletDlg>(settings, &CFletters::m_szFontname, face, look);
     }},
    {"Text Print",
     [](CFilSpec& settings, const char* face, auto look) {
         return OpenWithFace<CTextDlg>(settings, &CTextPrint::m_FaceName, face, look);
     }},
};

}  // namespace

TEST(FontLists, ShowTheFaceTheTextIsDrawnWithAndLeaveTheSettingAsItWas)
{
    FakeUiServices services;
    MessageRecorder boxes;
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const std::string installed = families.contains("DejaVu Sans") ? "DejaVu Sans" : families.first().toStdString();
    // A face no machine has, and a name fontconfig stands another face in for.
    for (const char* face : {"Nonesuch Grotesque", "Arial", installed.c_str()}) {
        for (const FontDialog& dialog : kFontDialogs) {
            CFilSpec settings;
            QString shown;
            const std::string kept = dialog.open(settings, face, [&shown](QComboBox* fonts) { shown = fonts->currentText(); });
            ASSERT_FALSE(shown.isEmpty()) << dialog.name << " " << face;
            EXPECT_EQ(GlyphsOf(shown.toStdString()), GlyphsOf(face)) << dialog.name << " " << face << " shows " << shown.toStdString();
            EXPECT_EQ(kept, face) << dialog.name;
            if (face == installed) {
                EXPECT_EQ(shown.toStdString(), installed) << dialog.name;
            }
        }
    }
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front().text;
}
