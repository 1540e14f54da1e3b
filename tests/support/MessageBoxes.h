#pragma once
// Records every message box the program asks for and answers it: from a queue of answers when the test
// gave some, otherwise as a user who dismisses it (No to a question, OK to a notice).
#include "shell/Desktop.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

struct Message {
    QString text;
    Desktop::MsgIcon icon;
    Desktop::MsgButtons buttons;
};

class MessageBoxes
{
public:
    // What the stand-in for Desktop::MsgBox does with each box.
    Desktop::MsgAnswer Answer(const QString& text, Desktop::MsgIcon icon, Desktop::MsgButtons buttons)
    {
        messages.push_back({text, icon, buttons});
        if (onMessage)
            onMessage();
        if (answers.empty())
            return buttons == Desktop::MsgButtons::YesNo ? Desktop::MsgAnswer::No : Desktop::MsgAnswer::OK;
        const Desktop::MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const Message& m : messages)
            texts << m.text;
        return texts;
    }

    std::vector<Message> messages;
    std::deque<Desktop::MsgAnswer> answers;
    // Runs as each box comes up, after it is recorded and before it is answered.
    std::function<void()> onMessage;
};
