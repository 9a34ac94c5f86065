// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/assistive_technology.h"

#include "activities/activity_flow.h"
#include "activities/palette_colours.h"
#include "platform/vb_frame.h"
#include "platform/vb_label.h"

#include <QAccessibleWidget>
#include <vector>

namespace talvinor::activities {

namespace {

// Keeps what assistive technology was last told of each label, so that only real changes of
// state are told (the hover colour is no change of state).
class PaletteReader : public QObject {
public:
    // The palette is the reader's QObject parent: it deletes the reader and lets readerOf() find
    // it. told_ gets one blank entry per activity, which follow() fills.
    PaletteReader(platform::VbFrame& palette, ActivityWindow& fenetre, ActivityFlow& flow)
        : QObject(&palette), palette_(palette), fenetre_(fenetre), flow_(flow),
          told_(static_cast<std::size_t>(flow.nombre())) {
        setObjectName(readerName);
    }

    static inline const QString readerName = QStringLiteral("talvinor-palette-reader");

    platform::VbFrame& palette() { return palette_; }
    ActivityFlow& flow() { return flow_; }

    // Matches by address; -1 stands for a child of the palette that is no activity label.
    int indexOf(const QWidget* label) {
        for (int i = 0; i < flow_.nombre(); ++i) {
            if (&fenetre_.LblNumAct(i) == label)
                return i;
        }
        return -1;
    }

    QString description(int index) {
        // The label's back colour carries the state. A colour that is neither couleurResolu nor
        // couleurEssaye reads « à faire », so a change between two such colours gives the same
        // text and tell() stays silent.
        const platform::VbColor colour = fenetre_.LblNumAct(index).BackColor();
        const QString state = colour == couleurResolu   ? QStringLiteral(u"réussie")
                              : colour == couleurEssaye ? QStringLiteral(u"à revoir")
                                                        : QStringLiteral(u"à faire");
        return QString::fromStdU16String(flow_.activite(index + 1).titre) + QStringLiteral(", ") +
               state;
    }

    bool selected(int index) { return fenetre_.LblNumAct(index).BorderStyle() == 1; }

    void follow(int index) {
        // The present state is stored before connecting, so that the first lookChanged is compared
        // with what the label showed and not with a blank entry.
        told_[static_cast<std::size_t>(index)] = {description(index), selected(index)};
        platform::VbLabel& label = fenetre_.LblNumAct(index);
        connect(&label, &platform::VbLabel::lookChanged, this, [this, index] { tell(index); });
    }

private:
    void tell(int index) {
        Told& told = told_[static_cast<std::size_t>(index)];
        platform::VbLabel& label = fenetre_.LblNumAct(index);
        const QString now = description(index);
        if (now != told.description) {
            // Stored before the event is sent, so that a lookChanged arriving meanwhile finds
            // nothing new to tell.
            told.description = now;
            QAccessibleEvent changed(&label, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
        if (selected(index) != told.selected) {
            told.selected = selected(index);
            // Sent alike when the label gains or loses the selection; state() tells which.
            QAccessibleEvent selection(&label, QAccessible::Selection);
            QAccessible::updateAccessibility(&selection);
        }
    }

    struct Told {
        QString description;
        bool selected = false;
    };
    platform::VbFrame& palette_;
    ActivityWindow& fenetre_;
    ActivityFlow& flow_;
    std::vector<Told> told_;
};

PaletteReader* readerOf(QObject* frame) {
    // PaletteReader declares no Q_OBJECT, so the search cannot tell it from another QObject: the
    // name alone makes the cast right and must stay unique among the frame's children. With a
    // deeper search, a widget enclosing the palette would pass for the palette.
    return frame->findChild<PaletteReader*>(PaletteReader::readerName, Qt::FindDirectChildrenOnly);
}

// One palette label: a tab, pressed by its default action as by a click.
class AccessibleActivityLabel : public QAccessibleWidget {
public:
    AccessibleActivityLabel(QWidget* label, PaletteReader& reader, int index)
        : QAccessibleWidget(label, QAccessible::PageTab), reader_(reader), index_(index) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return QStringLiteral(u"Activité %1").arg(index_ + 1);
        case QAccessible::Description:
            return reader_.description(index_);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = reader_.selected(index_);
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // index_ counts from 0: the tab « Activité 3 » sends 2.
        if (action == pressAction())
            reader_.flow().LblNumAct_Click(static_cast<std::int16_t>(index_));
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PaletteReader& reader_;
    int index_;
};

QAccessibleInterface* paletteFactory(const QString&, QObject* object) {
    // Qt may ask this about objects of the whole program, so nullptr is the ordinary answer and
    // leaves the object to other factories or Qt's own interfaces. A widget without a parent is
    // turned away because the label test below reads its parent.
    if (!object->isWidgetType() || object->parent() == nullptr)
        return nullptr;
    if (auto* reader = readerOf(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::PageTabList,
                                     reader->palette().Caption());
    if (auto* reader = readerOf(object->parent())) {
        const int index = reader->indexOf(static_cast<QWidget*>(object));
        if (index >= 0)
            return new AccessibleActivityLabel(static_cast<QWidget*>(object), *reader, index);
    }
    return nullptr;
}

} // namespace

void makePaletteReadable(platform::VbFrame& palette, ActivityWindow& fenetre, ActivityFlow& flow) {
    // One installation serves the whole program: the factory holds no palette, it finds the reader
    // from the object it is asked about.
    static const bool registered = [] {
        QAccessible::installFactory(paletteFactory);
        return true;
    }();
    (void)registered;
    // To be called once per palette, with its labels already built: follow() reads each of them,
    // and a second reader would tell the changes again.
    auto* reader = new PaletteReader(palette, fenetre, flow);
    for (int i = 0; i < flow.nombre(); ++i)
        reader->follow(i);
}

} // namespace talvinor::activities
