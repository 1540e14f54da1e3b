#pragma once
// The About window: product, version, what it does, the rights statement and two links.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QPushButton>

class frmAbout : public Form
{
    Q_OBJECT
public:
    frmAbout();

    PictureBox* picIcon;
    QPushButton* cmdOK;
    QFrame* Line1;
    LinkLabel* lblHomePage;
    QLabel* Label3;
    LinkLabel* lblCobrand;
    QLabel* Label2;
    QLabel* Label1;

    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();
};
