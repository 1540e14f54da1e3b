#pragma once
// What the question window and the reading window share: a black client area under a menu bar whose
// Help, Donate and Make Money Online entries open the maker's pages and the About window, and the forum
// link at the top.
#include "ui/controls/LinkLabel.h"
#include "ui/forms/Form.h"
#include "ui/look/Look.h"

#include <QAction>
#include <QMenu>

class MainForm : public Form
{
    Q_OBJECT
public:
    QMenu* mnuFile;
    QMenu* mnuHelp;
    QAction* mnuOnline;
    QAction* mnuVisit;
    QAction* mnuUpdate;
    QAction* mnuAbout;
    QAction* mnuDonate;
    QAction* mnuMakeMoney;
    LinkLabel* Label14; // the forum link at the top

protected:
    // firstHelpSeparator, secondHelpSeparator: the names of the Help menu's two separators.
    MainForm(int clientWidth, int clientHeight, Qt::WindowFlags extraButtons, const char* firstHelpSeparator,
             const char* secondHelpSeparator);

    static void AddSeparator(QMenu* menu, const char* name);
    static QAction* AddEntry(QMenu* menu, const char* name, const QString& caption);
    // The forum link's row in the window's control table: the same in both windows but for its left edge.
    Look::Row Label14At(int x) const;

    void mnuOnline_Click();
    void mnuVisit_Click();
    void Label14_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mnuMakeMoney_Click();
};
