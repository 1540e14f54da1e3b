#pragma once
// The About window: product, version, what it does, the rights statement and two links.
#include "ui/controls/LinkLabel.h"
#include "ui/controls/PictureBox.h"
#include "ui/forms/Form.h"

#include <QDialog>
#include <QPushButton>

// A dialog owned by the window that opens it: the window manager keeps it above its opener and offers
// no minimise of its own.
class frmAbout : public QDialog, public FormLife
{
    Q_OBJECT
public:
    frmAbout();

    // Shows the window modal over its opener; returns once it has been unloaded, with the opener
    // active again.
    void ShowModal(QWidget* opener);

    PictureBox* picIcon;
    QPushButton* cmdOK;
    QFrame* Line1; // the rule between text and links
    LinkLabel* lblHomePage;
    QLabel* Label3; // the full-branding offer
    LinkLabel* lblCobrand;
    QLabel* Label2; // the product and version
    QLabel* Label1; // what the program does

    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();

    using FormLife::Client;

protected:
    void closeEvent(QCloseEvent* event) override;
    void HoldContent(QWidget* content) override;
    // OK is both the default and the cancel button: the dialog presses the default on Enter wherever the
    // focus is, and Esc (or the window manager's own cancel) ends here as OK does.
    void reject() override { cmdOK_Click(); }
};
