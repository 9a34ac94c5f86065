// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/accessibility/figure_objects.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class QAccessibleInterface;
class QWidget;

namespace talvinor::figures {

class ConstructionTools;
class ModeHost;

// What one figure control tells assistive technology: whether it is the figure the window
// shows, the objects it holds, which of them the keyboard is on, and how the keys work. It
// lives as a child of the control and follows the control's changes when told of them; it
// costs nothing while no assistive technology listens.
class FigureAccessibility : public QObject {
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

    // The objects as they are now.
    const FigureObjects& objects();
    // The object the keyboard is on (the chosen point, or the object a tool step rings).
    const FigureObject* highlighted();
    // How to use the figure from the keyboard, or what the tool in use asks for.
    QString description() const;

    // The interface standing for the object of that key, made once and kept while it exists.
    QAccessibleInterface* objectInterface(const std::string& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Forgets the interfaces of objects that are gone.
    void dropVanished();
    void announceSoon();
    void announce();

    ModeHost& host_;
    QWidget& control_;
    ConstructionTools& tools_;
    bool current_ = false;
    FigureObjects objects_;
    std::optional<std::uint64_t> seenRevision_;
    QSize seenSize_;
    double seenScale_ = 0.0;
    QPointF seenOrigin_;
    std::map<std::string, QAccessible::Id> interfaces_;
    std::vector<std::string> toldKeys_;
    QString toldDescription_;
    std::optional<std::string> toldFocus_;
    bool announcing_ = false;
};

} // namespace talvinor::figures
