// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/figure_operations.h"
#include "activities/notebook/builtin_notebook.h"
#include "app/form1.h"
#include "support/fixed_screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace talvinor::testing {

// What the window asked of which figure, in order.
struct FigureCall {
    int figure;
    QString operation;
    QString argument;
    bool operator==(const FigureCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const FigureCall& call) {
    return os << call.figure << " " << call.operation.toStdString() << " "
              << call.argument.toStdString();
}

// Stands in for the figures' five operations: records every call and answers from tables, or
// hands each call on to the figure itself once realFigures is set.
class RecordingOperations final : public activities::FigureOperations {
public:
    explicit RecordingOperations(Form1& form) : form_(form) {}

    bool realFigures = false;

    std::vector<FigureCall> calls;
    // resultat_test answers: by statement, 0 when absent unless failing is set.
    std::map<QString, std::int16_t> results;
    std::int16_t defaultResult = 0;
    // valeur_reelle answers, by name.
    std::map<QString, double> values;

    void ajouter_texte(figures::FigureControl& f, const QString& lines) override {
        calls.push_back({index(f), QStringLiteral("ajouter_texte"), lines});
        if (realFigures)
            f.ajouter_texte(lines);
    }
    std::int16_t resultat_test(figures::FigureControl& f, const QString& test) override {
        calls.push_back({index(f), QStringLiteral("resultat_test"), test});
        if (realFigures)
            return f.resultat_test(test);
        const auto it = results.find(test);
        return it == results.end() ? defaultResult : it->second;
    }
    QString texte_actuel(figures::FigureControl& f) override {
        calls.push_back({index(f), QStringLiteral("texte_actuel"), QString()});
        return realFigures ? f.texte_actuel() : QStringLiteral("texte %1").arg(index(f));
    }
    void recharger_texte(figures::FigureControl& f, const QString& text) override {
        calls.push_back({index(f), QStringLiteral("recharger_texte"), text});
        if (realFigures)
            f.recharger_texte(text);
    }
    double valeur_reelle(figures::FigureControl& f, const QString& name) override {
        calls.push_back({index(f), QStringLiteral("valeur_reelle"), name});
        if (realFigures)
            return f.valeur_reelle(name);
        const auto it = values.find(name);
        return it == values.end() ? 0.0 : it->second;
    }

    std::vector<FigureCall> callsOf(const QString& operation) const {
        std::vector<FigureCall> out;
        for (const FigureCall& c : calls) {
            if (c.operation == operation)
                out.push_back(c);
        }
        return out;
    }

private:
    int index(figures::FigureControl& f) {
        for (int n = 1; n <= form_.flow().nombre(); ++n) {
            if (&form_.Figure(n) == &f)
                return n;
        }
        return 0;
    }
    Form1& form_;
};

struct Written {
    enum Panel { Hypo, Donc } panel;
    QString text;
    std::int16_t reprise;
    bool operator==(const Written&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Written& w) {
    return os << (w.panel == Written::Hypo ? "hypo " : "donc ") << w.reprise << " «"
              << w.text.toStdString() << "»";
}

// Records the texts handed to the typesetters, and what the window looked like at that moment.
class RecordingWriter {
public:
    std::vector<Written> texts;
    std::vector<float> doncPenY;
    std::function<void()> onWrite;
    Form1* form = nullptr;

    void consigneEcrite(const QString& hypo) {
        texts.push_back({Written::Hypo, hypo, 0});
        if (onWrite)
            onWrite();
    }
    // Told before the text is written, with the pen where the text starts.
    void resumeEcrit(const QString& conclusion, std::int16_t Reprise) {
        texts.push_back({Written::Donc, conclusion, Reprise});
        if (form != nullptr)
            doncPenY.push_back(form->PictDonc->CurrentY());
        if (onWrite)
            onWrite();
    }
    // The texts written since the last clear of the instruction panel, leaving out the clears.
    std::vector<Written> meaningful() const {
        std::vector<Written> out;
        for (const Written& w : texts) {
            if (!w.text.isEmpty())
                out.push_back(w);
        }
        return out;
    }
};

// The window of the built-in activities, its figures answered by a recorder and the texts it
// typesets recorded.
class RecordingForm : public Form1 {
public:
    RecordingForm(const platform::Screen& screen, RecordingWriter& writer)
        : Form1(activities::cahierIntegre(), screen), writer_(writer) {
        writer_.form = this;
    }

    RecordingOperations recorder{*this};
    // What the window had the screen reader say, in order.
    std::vector<QString> said;

    activities::FigureOperations& operations() override { return recorder; }
    void EcritConsigne(const QString& hypo) override {
        writer_.consigneEcrite(hypo);
        Form1::EcritConsigne(hypo);
    }
    void EcritRésumé(const QString& conclusion, std::int16_t Reprise) override {
        writer_.resumeEcrit(conclusion, Reprise);
        Form1::EcritRésumé(conclusion, Reprise);
    }
    void annonce(const QString& message) override {
        said.push_back(message);
        Form1::annonce(message);
    }

private:
    RecordingWriter& writer_;
};

// Makes the window the active one, so that the keyboard focus can go to its controls.
inline void activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    for (int round = 0; !window.isActiveWindow() && round < 10000; ++round)
        QApplication::processEvents();
}

// A started window on a fixed screen, its figure operations and typesetting recorded.
class FormTest : public ::testing::Test {
protected:
    static constexpr float screenWidth = 15360.0f;
    static constexpr float screenHeight = 11520.0f;

    void SetUp() override {
        form = std::make_unique<RecordingForm>(screen, writer);
        operations = &form->recorder;
        if (startForm())
            form->Form_Load();
        startup = writer.meaningful();
        startupSaid = std::exchange(form->said, {});
        operations->calls.clear();
        writer.texts.clear();
        writer.doncPenY.clear();
    }

    virtual bool startForm() const { return true; }

    // A pupil's click: press and release of the left button on the widget's centre.
    static void click(QWidget& widget) {
        const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget.mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, widget.mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &release);
    }

    void clickLabel(int index) { click(form->LblNumAct(index)); }

    static void moveOver(QWidget& widget, QPointF at = QPointF(2, 2)) {
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
    }

    void selectActivity(int n) {
        if (form->NumExo != n)
            clickLabel(n - 1);
    }

    void clickTest() { click(*form->CmdTest); }

    void clearRecords() {
        form->said.clear();
        operations->calls.clear();
        writer.texts.clear();
        writer.doncPenY.clear();
    }

    testing_support::FixedScreen screen{screenWidth, screenHeight};
    RecordingWriter writer;
    std::unique_ptr<RecordingForm> form;
    RecordingOperations* operations = nullptr;
    // What start-up wrote and said, before the records were cleared.
    std::vector<Written> startup;
    std::vector<QString> startupSaid;
};

} // namespace talvinor::testing
