#pragma once
// The reading window: the drawn card (picture, name, meaning) beside its crystal (picture, name,
// description), with Back to the question and Exit.
#include "ui/controls/FrameBox.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/PictureBox.h"
#include "ui/forms/MainForm.h"

#include <QPushButton>

class frmDisplay : public MainForm
{
    Q_OBJECT
public:
    frmDisplay();

    // Writes the six reading fields for reading index i (1..21), in order, then shows the window.
    static void ShowReading(int i);
    // Describes the window by its reading, for screen readers to say when it opens.
    void AnnounceReading();

    FrameBox* Frame2; // the card panel
    PictureBox* picTC;
    QLabel* lblMoreAboutTarotCard;
    QLabel* Label3; // "More About the Tarot Card"
    QLabel* lblTarotCard;
    QLabel* Label1;   // "Tarot Card"
    FrameBox* Frame1; // the crystal panel
    PictureBox* picGems;
    QLabel* Label7; // "Associated Crystal"
    QLabel* lblGems;
    QLabel* Label5; // "More About the Crystal"
    QLabel* lblMoreAboutgems;
    FrameBox* Frame5; // the black bar at the bottom
    QPushButton* cmdExit;
    QPushButton* cmdBack;
    LinkLabel* lblCobrand;
    QLabel* Label2; // the title banner
    QAction* mnuBack;
    QAction* mnuExit;

    void cmdBack_Click();
    void mnuBack_Click() { cmdBack_Click(); }
    void cmdExit_Click();
    void mnuExit_Click() { cmdExit_Click(); }
    void lblCobrand_Click();

protected:
    void Form_Unload() override;
};
