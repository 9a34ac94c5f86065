// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/assistive_technology.h"

#include "activities/catalogue.h"
#include "activities/palette_colours.h"
#include "app/form1.h"
#include "figures/accessibility/figure_accessibility.h"

#include <QAccessibleWidget>
#include <array>

namespace talvinor::activities {

namespace {

// Keeps what assistive technology was last told of each label, so that only real changes of
// state are told (the hover colour is no change of state).
class PaletteReader : public QObject {
public:
    explicit PaletteReader(Form1& form) : QObject(form.Frame1), form_(form) {
        setObjectName(readerName);
    }

    static inline const QString readerName = QStringLiteral("talvinor-palette-reader");

    Form1& form() { return form_; }

    int indexOf(const QWidget* label) {
        for (int i = 0; i < nombreActivites; ++i) {
            if (&form_.LblNumAct(i) == label)
                return i;
        }
        return -1;
    }

    QString description(int index) {
        const platform::VbColor colour = form_.LblNumAct(index).BackColor();
        const QString state = colour == couleurResolu   ? QStringLiteral(u"réussie")
                              : colour == couleurEssaye ? QStringLiteral(u"à revoir")
                                                        : QStringLiteral(u"à faire");
        return activite(static_cast<std::int16_t>(index + 1)).titre.trimmed() +
               QStringLiteral(", ") + state;
    }

    bool selected(int index) { return form_.LblNumAct(index).BorderStyle() == 1; }

    void follow(int index) {
        told_[static_cast<std::size_t>(index)] = {description(index), selected(index)};
        platform::VbLabel& label = form_.LblNumAct(index);
        connect(&label, &platform::VbLabel::lookChanged, this, [this, index] { tell(index); });
    }

private:
    void tell(int index) {
        Told& told = told_[static_cast<std::size_t>(index)];
        platform::VbLabel& label = form_.LblNumAct(index);
        const QString now = description(index);
        if (now != told.description) {
            told.description = now;
            QAccessibleEvent changed(&label, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
        if (selected(index) != told.selected) {
            told.selected = selected(index);
            QAccessibleEvent selection(&label, QAccessible::Selection);
            QAccessible::updateAccessibility(&selection);
        }
    }

    struct Told {
        QString description;
        bool selected = false;
    };
    Form1& form_;
    std::array<Told, nombreActivites> told_{};
};

PaletteReader* readerOf(QObject* frame) {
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
        if (action == pressAction())
            reader_.form().LblNumAct_Click(static_cast<std::int16_t>(index_));
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PaletteReader& reader_;
    int index_;
};

QAccessibleInterface* paletteFactory(const QString&, QObject* object) {
    if (!object->isWidgetType() || object->parent() == nullptr)
        return nullptr;
    if (auto* reader = readerOf(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::PageTabList,
                                     reader->form().Frame1->Caption());
    if (auto* reader = readerOf(object->parent())) {
        const int index = reader->indexOf(static_cast<QWidget*>(object));
        if (index >= 0)
            return new AccessibleActivityLabel(static_cast<QWidget*>(object), *reader, index);
    }
    return nullptr;
}

} // namespace

void makePaletteReadable(Form1& form) {
    static const bool registered = [] {
        QAccessible::installFactory(paletteFactory);
        return true;
    }();
    (void)registered;
    auto* reader = new PaletteReader(form);
    for (int i = 0; i < nombreActivites; ++i)
        reader->follow(i);
}

void announceCurrentFigure(Form1& form) {
    for (int n = 1; n <= nombreActivites; ++n)
        form.Figure(n).accessibility().setCurrent(n == form.ExoAffiche);
}

} // namespace talvinor::activities
