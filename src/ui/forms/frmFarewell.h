#pragma once
// The farewell window: a support message, links to the maker's sites, a refer-a-friend form.
// Closing it in any way ends the program.
#include "ui/controls/FrameBox.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/TextBox.h"
#include "ui/forms/Form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

class frmFarewell : public Form
{
    Q_OBJECT
public:
    frmFarewell();

    PictureBox* Picture1; // the program's icon
    QLabel* Label1;       // the product and version
    QLabel* Label2;       // the support message
    QCheckBox* Check1;    // the forum invitation, a check box used as a link
    QPushButton* cmdClose;
    FrameBox* Frame2; // the refer-a-friend panel
    QLineEdit* txtName;
    QLineEdit* txtEmail;
    QLineEdit* txtFriendName;
    QLineEdit* txtFriendEmail;
    QPushButton* cmdSubmit;
    TextBox* txtMessage;
    FrameBox* Frame6; // the other programs' panel
    QLabel* Label3;   // the other programs' text
    LinkLabel* lblGoToHome;

    void cmdClose_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();
    // The placeholder rules: gaining the focus clears a box that shows only its placeholder, losing it
    // with nothing but spaces in it puts the placeholder back.
    void txtName_GotFocus();
    void txtEmail_GotFocus();
    void txtMessage_GotFocus();
    void txtFriendName_GotFocus();
    void txtFriendEmail_GotFocus();
    void txtName_LostFocus();
    void txtEmail_LostFocus();
    void txtMessage_LostFocus();
    void txtFriendName_LostFocus();
    void txtFriendEmail_LostFocus();
    // An e-mail address holds no space. KeyAscii: the typed character's single-byte code; set to 0 to
    // drop the key.
    void txtEmail_KeyPress(int& KeyAscii);
    void txtFriendEmail_KeyPress(int& KeyAscii);

protected:
    void Form_Load() override;
    void Form_Unload() override;
    // Hands the boxes' focus moves to their GotFocus and LostFocus handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Notes which control had the keyboard when the window lost it.
    void changeEvent(QEvent* event) override;

private:
    struct FocusHandlers {
        QWidget* box;
        void (frmFarewell::*gotFocus)();
        void (frmFarewell::*lostFocus)();
        bool gotFocusPending = false;
    };
    std::array<FocusHandlers, 5> focusHandlers_;
    QPointer<QWidget> focusWhenInactive_;

    void RunGotFocus(FocusHandlers& handlers);

    static void ClearPlaceholder(QWidget* box);
    static void RestorePlaceholder(QWidget* box);
    void RefuseSpace(QWidget* box, int& KeyAscii);
    // Says why the referral cannot go and puts the keyboard in the box at fault.
    void Refuse(QWidget* box, const QString& message);
    static QString PlaceholderOf(QWidget* box);
    static QString TextOf(QWidget* box);
    static void SetTextOf(QWidget* box, const QString& text);
};
