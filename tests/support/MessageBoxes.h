#pragma once
// Records every message box the program asks for and answers it: from a queue of answers when the test
// gave some, otherwise as a user who dismisses it (No to a question, OK to a notice).
#include "shell/services/Platform.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

struct Message {
    QString text;
    Platform::MsgIcon icon;
    Platform::MsgButtons buttons;
};

class MessageBoxes
{
public:
    // What the stand-in for Platform::MsgBox does with each box.
    Platform::MsgAnswer Answer(const QString& text, Platform::MsgIcon icon, Platform::MsgButtons buttons)
    {
        messages.push_back({text, icon, buttons});
        if (onMessage)
            onMessage();
        if (answers.empty())
            return buttons == Platform::MsgButtons::YesNo ? Platform::MsgAnswer::No : Platform::MsgAnswer::OK;
        const Platform::MsgAnswer answer = answers.front();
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
    std::deque<Platform::MsgAnswer> answers;
    // Runs as each box comes up, after it is recorded and before it is answered.
    std::function<void()> onMessage;
};
