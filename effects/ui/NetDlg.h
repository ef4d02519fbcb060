// The Net settings dialog: the number of vertical threads, the geometry,
// the glow, the thread colour and the background.
#pragma once

#include "effects/Net.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CNetDlg : public CEffectDlgOf<CNet> {
    Q_OBJECT
public:
    static constexpr int IDC_THREADS_SLIDER = 1192;
    static constexpr int IDC_THREADS_EDIT = 1193;
    static constexpr int IDC_GEOMETRY = 1190;
    static constexpr int IDC_BLUR = 1191;
    static constexpr int IDC_THREAD_COLOR = 1131;
    static constexpr int IDC_THREAD_SWATCH = 1013;
    static constexpr int IDC_HELP_HINT = 1194;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CNetDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Takes the geometry from the list: a new choice waits for OK.
    void accept() override;

protected:
    void OnInitDialog() override;
};
