// The counter of a Multiple Images run: the images still to do, how many
// were asked for, and what each image is (wizard, variations, vignettes).
// The document holds one; the run's dialog and timer drive it.
#pragma once

class CBatcher {
public:
    enum { kWizard = 0, kVariations = 1, kVignettes = 2 };

    // n above 26 is refused with a message.
    void SetImagesToDo(int n);
    // 0 (after a message) when the count is out of order.
    int GetImagesToDo() const;
    void ImageDone();
    // Ends the run.
    void Stop() { m_iImagesToDo = 0; }
    void SetMode(int mode) { m_iMode = mode; }
    int GetMode() const { return m_iMode; }
    int GetImagesTotal() const { return m_iImagesTotal; }

private:
    int m_iImagesToDo = 0;
    int m_iImagesTotal = 0;
    int m_iMode = kWizard;
};
