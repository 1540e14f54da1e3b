#pragma once
// The farewell window: a support message, links to the maker's sites, a refer-a-friend form.
// Closing it in any way ends the program.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/TextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

class frmFarewell : public Form
{
    Q_OBJECT
public:
    frmFarewell();

    PictureBox* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QCheckBox* Check1;
    QPushButton* cmdClose;
    FrameBox* Frame2;
    QLineEdit* txtName;
    QLineEdit* txtEmail;
    QLineEdit* txtFriendName;
    QLineEdit* txtFriendEmail;
    QPushButton* cmdSubmit;
    TextBox* txtMessage;
    FrameBox* Frame6;
    QLabel* Label3;
    LinkLabel* lblGoToHome;

    void cmdClose_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The placeholder rules: gaining the focus clears a box that shows only its placeholder, losing it
    // with nothing but spaces in it puts the placeholder back.
    void GotFocus(QWidget* box);
    void LostFocus(QWidget* box);
    static QString PlaceholderOf(QWidget* box);
    static QString TextOf(QWidget* box);
    static void SetTextOf(QWidget* box, const QString& text);
};
