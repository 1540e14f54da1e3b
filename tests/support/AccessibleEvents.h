#pragma once
// What the program tells screen readers while one of these lives: every accessibility event that gets
// past the program's own handling, with what the event's object offered at that moment (a screen reader
// reads it as the event comes).
#include <QAccessible>
#include <QList>
#include <QPointer>

struct AccessibleEvent {
    QPointer<QObject> object;
    QAccessible::Event type;
    QString description; // the object's description as the event went out
    bool checked;        // the object's checked state as the event went out
};

class AccessibleEvents
{
public:
    AccessibleEvents()
    {
        all().clear();
        recording() = true;
    }
    ~AccessibleEvents() { recording() = false; }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    static QList<AccessibleEvent>& all()
    {
        static QList<AccessibleEvent> events;
        return events;
    }
    // The events of one kind about one object.
    static QList<AccessibleEvent> about(const QObject* object, QAccessible::Event type)
    {
        QList<AccessibleEvent> found;
        for (const AccessibleEvent& event : all())
            if (event.object == object && event.type == type)
                found << event;
        return found;
    }

    // Installed before the program starts, so that the program's own handler, installed later, hands
    // on to it what it lets through.
    static bool Install()
    {
        QAccessible::installUpdateHandler(&Record);
        return true;
    }

private:
    static bool& recording()
    {
        static bool on = false;
        return on;
    }
    static void Record(QAccessibleEvent* event)
    {
        if (recording()) {
            QAccessibleInterface* face = event->accessibleInterface();
            all().append({event->object(), event->type(),
                          face ? face->text(QAccessible::Description) : QString(),
                          face && face->state().checked});
        }
        // On to the screen readers, which Qt does only when no handler is installed.
        const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(self);
    }
};

inline const bool AccessibleEventsInstalled = AccessibleEvents::Install();
