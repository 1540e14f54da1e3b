#pragma once
// The question window: the user types a question (letters only, in capitals) and asks for a reading.
#include "assets/ImageList.h"
#include "ui/controls/FrameBox.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/TextBox.h"
#include "ui/forms/MainForm.h"

#include <QPushButton>

class frmMain : public MainForm
{
    Q_OBJECT
public:
    frmMain();

    // The picture sets of the readings, made with this window and never shown by it; each picture is
    // decoded when a reading first shows it.
    ImageList IMGGems;
    ImageList IMGCard;

    FrameBox* fraFullBrand;
    LinkLabel* lblFullBrand;
    LinkLabel* lblCobrand;
    FrameBox* Frame1; // the question panel
    TextBox* txtName;
    QPushButton* cmdCalculate;
    QLabel* Label2; // the instruction banner
    QAction* mnuMayan;
    QAction* mnuExit;

    void cmdCalculate_Click();
    void mnuMayan_Click() { cmdCalculate_Click(); }
    void mnuExit_Click();
    // KeyAscii: the typed character's single-byte code; set to 0 to drop the key.
    void txtName_KeyPress(int& KeyAscii);
    // Puts one of the two offers that share a place (lblCobrand, lblFullBrand) in front, where it alone
    // is seen and takes Tab.
    void OfferInFront(LinkLabel* offer);
    void lblFullBrand_Click();
    void lblCobrand_Click();

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool CheckQuestion();
    // The codes the question box takes: letters, Backspace, Enter and space.
    static bool QuestionTakes(int KeyAscii);
};
