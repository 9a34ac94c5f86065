// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/accessibility/figure_objects.h"
#include "figures/accessibility/point_place.h"
#include "figures/interaction/interaction_mode.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class QAccessibleInterface;
class QKeyEvent;
class QTimer;
class QWidget;

namespace talvinor::figures {

class ConstructionTools;

// What one figure control tells assistive technology: whether it is the figure the window
// shows, the objects it holds, which of them the keyboard is on, how the keys work, and what
// the pupil's keys did: where a point went at each step, what the figure's texts say once the
// points rest, what a tool asks and what it built, and all of an object on demand (D). O and
// Shift+O go round every object the figure shows. It lives as a child of the control and
// follows the control's changes when told of them; it costs nothing while no assistive
// technology listens, and little while one does: a drag's moves are told a few times a second.
class FigureAccessibility : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    FigureAccessibility(ModeHost& host, ConstructionTools& tools);
    ~FigureAccessibility() override;

    QWidget& control() { return control_; }
    ConstructionTools& tools() { return tools_; }

    // Only the figure the window shows reads as showing; the others are there but not seen.
    bool current() const { return current_; }
    void setCurrent(bool current);

    // The figure's objects or their places changed.
    void objectsChanged();
    // The keyboard went to another point, or the tools ring another object.
    void highlightChanged();
    // Around the moves of one gesture of the pupil (see ModeHost).
    void movesBegin(const PupilMove& move);
    void movesEnd();

    // The objects as they are now.
    const FigureObjects& objects();
    // The object the keyboard is on (the object chosen with O, the chosen point, or the object
    // a tool step rings).
    const FigureObject* highlighted();
    // How to use the figure from the keyboard, or what the tool in use asks for.
    QString description() const;
    // What the figure said last while it is still where the keyboard is, or null.
    QAccessibleInterface* echo() const;

    // The interface standing for the object of that key, made once and kept while it exists.
    QAccessibleInterface* objectInterface(const std::string& key);

    // How near a place must be to an object to lie on it, in the figure's units: half an arrow
    // step, and never less than the figures' own snapping distance.
    double tolerance();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override { listening_ = active; }
    // Forgets the interfaces of objects that are gone.
    void dropVanished();
    void announceSoon();
    void announce();
    // Says the message at once: a fresh object named by it takes the focus.
    void sayNow(const QString& message);
    bool keyPressed(const QKeyEvent& key);
    void review(bool forward);
    QString stepMessage();
    QString restMessage();
    QString toolMessage();
    std::map<std::string, QString> texts();

    ModeHost& host_;
    QWidget& control_;
    ConstructionTools& tools_;
    bool listening_; // whether assistive technology listens
    bool current_ = false;
    FigureObjects objects_;
    std::optional<std::uint64_t> seenRevision_;
    QSize seenSize_;
    double seenScale_ = 0.0;
    QPointF seenOrigin_;
    std::map<std::string, QAccessible::Id> interfaces_;
    std::vector<std::string> toldKeys_;
    QString toldDescription_;
    // Where the focus was last told: an object's key, or empty for the figure itself.
    std::optional<std::string> toldFocus_;
    bool announcing_ = false;
    QTimer* objectsTimer_; // a child: the objects' changes told a few times a second
    QTimer* restTimer_;    // a child: a run of steps has ended

    QAccessible::Id echo_ = 0;
    bool echoFocused_ = false;
    QString said_;     // asked for by a key, said with the key's focus moves
    QString toldStep_; // what the last step said
    // The object the keyboard reached with O, while the keyboard stays on it.
    std::optional<std::string> reviewed_;
    bool reviewing_ = false;
    // The gesture under way, where its point stood before it, and whether Shift made it fine.
    std::optional<PupilMove> move_;
    std::optional<PointPlace> before_;
    bool fine_ = false;
    bool stepDone_ = false;
    bool restDue_ = false;
    // The texts the figure showed when the run of moves began.
    std::optional<std::map<std::string, QString>> textsBefore_;
    bool toolEnded_ = false;
    // The tool and step whose request was told last: none, or the step's index.
    std::optional<std::size_t> toldToolStep_;
};

} // namespace talvinor::figures
