/*
 * Builds the Paws dialog: count and size rows, an animal combo filled from the paw shape files, a
 * fixed or from-image colour choice and the background rows. The combo's fill lambda lists the
 * files and selects the stored animal. Its change lambda writes the chosen text back into
 * m_Work.m_szPawName. The colour button works only for the fixed colour.
 */
#include "effects/ui/PawsDlg.h"

#include <QComboBox>

#include <cstdio>
#include <string>
#include <strings.h>

#include "engine/helpers/DxfShapes.h"
#include "imaging/AppServices.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

const CEffectDlgRegistrar<CPawsDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr const char* kPawPattern = "PAW-*.DXF";
constexpr size_t kPrefixChars = 4;  // "PAW-"

}  // namespace

void CPawsDlg::FillPawCombo(QComboBox* combo, const char* name)
{
    combo->clear();
    const std::string dir = AppServices().GetDxfDir();
    const std::vector<std::string> files = ListFilesNoCase(dir.c_str(), kPawPattern);
    if (files.empty()) {
        // With no matching file, the combo is left empty and the problem is only logged.
        gLogger.Log(2, "No paw shapes %s.\nPlease re-install the program.", JoinPath(dir, kPawPattern).c_str());
        return;
    }
    for (const std::string& file : files) {
        std::string animal = file.substr(kPrefixChars);
        // substr drops the "PAW-" prefix, then the name is cut at the length CutAtFirstDot
        // returns. For example, "PAW-BEAR.DXF" becomes "BEAR.DXF" and then "BEAR".
        animal.resize(static_cast<size_t>(CutAtFirstDot(animal.data())));
        combo->addItem(QString::fromStdString(animal));
        // The comparison ignores case, and a later match overrides an earlier one. If nothing
        // matches, the combo keeps the first animal it was given as current.
        if (strcasecmp(animal.c_str(), name) == 0)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

CPawsDlg::CPawsDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    int* colType = &m_Work.m_eColType;
    // name points into m_Work, so both lambdas below write the dialog's working copy.
    char* name = m_Work.m_szPawName;
    BuildControls(JoinRows({
        {
            SettingRow(IDC_COUNT_EDIT, IDC_COUNT_SLIDER, &CPaws::m_iNumPaws).Limit(kEditChars),
            SettingRow(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, &CPaws::m_PawSizePcent).Limit(kEditChars),
            ctl::Group("Animal"),
                ctl::Combo(
                    IDC_ANIMAL, nullptr, [name](QComboBox* combo) { FillPawCombo(combo, name); },
                    [name](QComboBox* combo) {
                        // An empty combo has index -1 and leaves the name untouched. Otherwise
                        // snprintf copies at most kNameChars-1 bytes of the UTF-8 text and always
                        // ends it with a null.
                        if (combo->currentIndex() >= 0)
                            std::snprintf(name, CPaws::kNameChars, "%s", combo->currentText().toUtf8().constData());
                    }),
            ctl::End(),
            ctl::Group("Paw Color"),
                ctl::Radio(IDC_FIXED_COLOR, "&Fixed Color", colType, CPaws::PAW_FIXED_COLOR),
                ctl::Radio(IDC_IMAGE_COLOR, "From Image", colType, CPaws::PAW_IMAGE_COLOR),
                ctl::ColorButton(IDC_SELECT_COLOR, IDC_COLOR_SWATCH, "&Select...", &m_Work.m_colPaws),
            ctl::End(),
        },
        BkgGroupRows(this, &m_Work.m_Bkg, kBkgIds),
    }));
    AttachBkgGroup(this, &m_Work.m_Bkg, kBkgIds);
    // Select is enabled only while m_eColType is PAW_FIXED_COLOR.
    EnableWhen({IDC_SELECT_COLOR}, [this] { return m_Work.m_eColType == CPaws::PAW_FIXED_COLOR; });
}

void CPawsDlg::OnInitDialog() { ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds); }
