#pragma once
// The reading window: the drawn card (picture, name, meaning) beside its crystal (picture, name,
// description), with Back to the question and Exit.
#include "ui/Controls.h"
#include "ui/MainForm.h"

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

    FrameBox* Frame2;
    PictureBox* picTC;
    QLabel* lblMoreAboutTarotCard;
    QLabel* Label3;
    QLabel* lblTarotCard;
    QLabel* Label1;
    FrameBox* Frame1;
    PictureBox* picGems;
    QLabel* Label7;
    QLabel* lblGems;
    QLabel* Label5;
    QLabel* lblMoreAboutgems;
    FrameBox* Frame5;
    QPushButton* cmdExit;
    QPushButton* cmdBack;
    LinkLabel* lblCobrand;
    QLabel* Label2;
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
