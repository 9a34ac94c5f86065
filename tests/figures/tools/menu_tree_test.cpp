// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction_fixture.h"
#include "figures/tools/figure_menu.h"
#include "figures/tools/menu_tree.h"
#include "figures/tools/tool_effects.h"

#include <QMenu>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace talvinor::figures {
namespace {

using testing_support::ToolBench;

// Checks what the tools menu offers, at three levels: the chains left available for each figure,
// the numbering and shape of the whole tree, and the QMenu filled from it. A chain such as
// "2-1-9-2" is the path of numbers from the top of the menu down to one tool. Expected contents
// are compared as whole sets or lists, so a command too many fails as surely as one missing. Tests
// that need a figure load their own bench, so one test's changes do not reach another.
std::set<std::string> chainsOutsideMenuOne(const geometry::Figure& figure) {
    std::set<std::string> out;
    // The dash in the prefix matters: "1-" matches the children of menu 1 and would not match a
    // chain starting with "10-".
    for (const MenuEntry* e : availableCommands(figure))
        if (!e->chain.starts_with("1-"))
            out.insert(std::string(e->chain));
    return out;
}

// The nine commands of menu 5 that figures 3, 4, 7, 8 and 14 leave in full; figure 12 has them
// without 5-5. Changing this set changes what all six figures are expected to offer.
const std::set<std::string> modifyAll = {"5-1",   "5-5",   "5-6-1", "5-6-2", "5-6-3",
                                         "5-6-4", "5-6-5", "5-7-1", "5-7-2"};

// Works on its own copy of the set, so modifyAll stays as it is for the next case. A chain already
// present is simply kept once.
std::set<std::string> plus(std::set<std::string> a, std::initializer_list<const char*> more) {
    for (const char* m : more)
        a.insert(m);
    return a;
}

// Also works on a copy. Erasing a chain that is not in the set does nothing, so a mistyped chain
// here shows up only as a mismatch in the table test.
std::set<std::string> without(std::set<std::string> a, const char* gone) {
    a.erase(gone);
    return a;
}

struct MenuCase {
    int figure;
    std::set<std::string> commands; // what remains besides menu 1
};

class FigureMenuTable : public testing::TestWithParam<MenuCase> {};

// Compares the figure's chains with the table first, then adds a text that forbids menus 2 to 6
// and checks that the same chains have stopped working. The order matters, because the added text
// changes the figure for the rest of the test.
TEST_P(FigureMenuTable, ExactlyTheseToolsRemain) {
    const MenuCase& c = GetParam();
    ToolBench bench(c.figure);
    ASSERT_TRUE(bench) << "figure " << c.figure << " did not load";
    // A reference, not a copy: the checks after the added text rely on it seeing the figure as
    // changed.
    const geometry::Figure& figure = bench.control->modeHost().figure();
    EXPECT_EQ(chainsOutsideMenuOne(figure), c.commands);
    // chainsOutsideMenuOne drops menu 1, so its six commands are checked here one by one.
    for (const char* one : {"1-1", "1-2", "1-3", "1-4", "1-5", "1-6"})
        EXPECT_TRUE(entryAvailable(*menuEntry(one), figure)) << one;

    // After any completion only menu 1 is left, and no tool can be started any more.
    bench.control->ajouter_texte(QStringLiteral("Options interdites: 2,3,4,5,6"));
    EXPECT_TRUE(chainsOutsideMenuOne(figure).empty());
    EXPECT_FALSE(constructionOpen(figure));
    // Tries exactly the chains that were available before the text was added. For a figure whose
    // set is empty this loop does nothing.
    for (const std::string& chain : c.commands) {
        EXPECT_FALSE(bench.menu->trigger(chain)) << chain;
        EXPECT_FALSE(bench.tools->constructing()) << chain;
    }
}

// An empty set means that only menu 1 remains. Figure 12, for example, starts from the nine chains
// of modifyAll, loses 5-5 and gains 2-2-1-6, which again makes nine.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureMenuTable,
    testing::Values(MenuCase{1, {}}, MenuCase{2, {}},
                    MenuCase{3, plus(modifyAll, {"2-1-9-2", "2-2-3-1"})},
                    MenuCase{4, plus(modifyAll, {"2-1-9-2"})}, MenuCase{5, {}}, MenuCase{6, {}},
                    MenuCase{7, plus(modifyAll, {"2-1-9-3", "2-2-3-1"})},
                    MenuCase{8, plus(modifyAll, {"2-1-9-3"})}, MenuCase{9, {}}, MenuCase{10, {}},
                    MenuCase{11, {}}, MenuCase{12, plus(without(modifyAll, "5-5"), {"2-2-1-6"})},
                    MenuCase{13, {}}, MenuCase{14, plus(modifyAll, {"2-2-1-3"})}, MenuCase{15, {}}),
    [](const testing::TestParamInfo<MenuCase>& param) {
        // GoogleTest accepts only unique names made of letters, digits and underscores, so each
        // figure may appear once in the table.
        return "figure" + std::to_string(param.param.figure);
    });

// The commands and tools the construction figures rely on sit at their fixed numbers: each
// command where it belongs, and each tool writing what its number stands for.
TEST(MenuTree, RequiredToolsHaveTheirNumbers) {
    const std::map<std::string, FigureCommand> commands = {
        {"1-1", FigureCommand::RestoreStart}, {"1-2", FigureCommand::Undo},
        {"1-3", FigureCommand::Redo},         {"1-4", FigureCommand::CopyImage},
        {"1-5", FigureCommand::Print},        {"1-6", FigureCommand::ExportPdf}};
    for (const auto& [chain, command] : commands) {
        const MenuEntry* entry = menuEntry(chain);
        ASSERT_NE(entry, nullptr) << chain;
        EXPECT_EQ(entry->command, command) << chain;
        // An entry of menu 1 is carried by its command value alone and has no tool behind it.
        EXPECT_EQ(entry->tool, nullptr) << chain;
    }
    // One tool run on paper: the names picked, in the order of the tool's steps, the name given to
    // the result, and the text expected. The name is empty for the segment, which is known by its
    // ends.
    struct Built {
        const char* chain;
        Picks picks;
        const char* name;
        const char* lines;
    };
    const Built built[] = {
        {"2-1-9-2", {"A", "d"}, "A'", "A' image de A par la symétrie d'axe d"},
        {"2-1-9-3", {"A", "O"}, "A'", "A' image de A par la symétrie de centre O"},
        {"2-2-3-1", {"A", "B"}, "", "Segment [AB]"},
        {"2-2-1-6", {"d", "sO"}, "d'", "d' image de la droite d par la transformation sO"},
        {"2-2-1-3", {"d", "M"}, "f", "f droite perpendiculaire à d passant par M"},
    };
    // No figure is loaded here: toolLines makes its text from the names alone, so these objects
    // need not exist anywhere.
    for (const Built& b : built) {
        const MenuEntry* entry = menuEntry(b.chain);
        ASSERT_TRUE(entry && entry->tool) << b.chain;
        EXPECT_EQ(toolLines(*entry->tool, b.picks, b.name), b.lines) << b.chain;
    }
    using Effect = bool (*)(FinishedTool&);
    // These tools act on an existing object, so they are recognised by the address of their effect
    // function and not by lines of text.
    const std::map<std::string, Effect> changes = {{"5-1", renameObject}, {"5-5", deleteObject}};
    for (const auto& [chain, effect] : changes) {
        const MenuEntry* entry = menuEntry(chain);
        ASSERT_TRUE(entry && entry->tool) << chain;
        EXPECT_EQ(entry->tool->effect, effect) << chain;
    }
    // 2-2-3-2 is forbidden where the segment by its ends is wanted: it must be another tool.
    ASSERT_NE(menuEntry("2-2-3-2"), nullptr);
    EXPECT_NE(menuEntry("2-2-3-2")->tool, menuEntry("2-2-3-1")->tool);
}

// Every number lies where the figures' forbidden ranges reach, so no tool escapes them, and
// the tree is well formed: unique chains, parents before children, branches without tools.
TEST(MenuTree, NumbersStayInsideTheForbiddenRanges) {
    // Maps a parent chain to the highest number its children may have; the empty key stands for
    // the top level. Under "2-1-9", 13 passes and 14 fails. Children of a parent not listed here
    // have no upper bound.
    const std::map<std::string, int> widest = {{"", 6},    {"2", 11},     {"2-1", 9}, {"2-1-9", 13},
                                               {"2-2", 8}, {"2-2-1", 10}, {"5", 13}};
    // Serves two checks: a failed insert reveals a duplicate, and a parent not yet in it reveals a
    // child listed too early.
    std::set<std::string> seen;
    for (const MenuEntry& e : menuTree()) {
        const std::string chain(e.chain);
        EXPECT_TRUE(seen.insert(chain).second) << "twice: " << chain;
        // Splits at the last dash: "2-1-9-2" gives parent "2-1-9" and number 2, while "5" has no
        // dash and gives the empty parent and number 5.
        const auto cut = chain.rfind('-');
        const std::string parent = cut == std::string::npos ? "" : chain.substr(0, cut);
        const int number = std::stoi(chain.substr(cut == std::string::npos ? 0 : cut + 1));
        EXPECT_GE(number, 1) << chain;
        if (!parent.empty()) {
            ASSERT_TRUE(seen.contains(parent)) << chain;
            EXPECT_TRUE(menuEntry(parent)->branch()) << parent << " holds " << chain;
        }
        if (const auto bound = widest.find(parent); bound != widest.end()) {
            EXPECT_LE(number, bound->second) << chain;
        }
        if (e.branch()) {
            EXPECT_FALSE(menuChildren(chain).empty()) << "empty branch " << chain;
        }
        EXPECT_FALSE(e.label.empty()) << chain;
    }
}

// Reads one level only: a submenu appears by its title, and its contents are not listed.
QStringList titles(const QMenu& menu) {
    QStringList out;
    for (const QAction* a : menu.actions())
        out << a->text();
    return out;
}

// Returns null both when no action has this title and when the action has no submenu, so callers
// assert the result before using it.
const QMenu* submenu(const QMenu& menu, const QString& title) {
    for (const QAction* a : menu.actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

// The menu shows only what the figure allows; branches left empty are gone, and where menu 1
// is all that remains its commands come first hand.
TEST(FigureMenu, ShowsOnlyReachableBranches) {
    // Three different situations: figure 1 keeps only menu 1, figure 14 has a single creation
    // tool, and figure 12 lacks 5-5.
    ToolBench one(1);
    ToolBench fourteen(14);
    ToolBench twelve(12);
    ASSERT_TRUE(one && fourteen && twelve) << "a figure did not load";
    QMenu flat;
    one.menu->fill(flat);
    EXPECT_EQ(titles(flat), QStringList({QStringLiteral(u"Revenir à la position de départ"),
                                         QStringLiteral(u"Annuler la dernière action"),
                                         QStringLiteral(u"Rétablir l'action annulée"),
                                         QStringLiteral(u"Copier la figure comme image"),
                                         QStringLiteral(u"Imprimer\u2026"),
                                         QStringLiteral(u"Exporter en PDF\u2026")}));
    // A figure that nobody prints for offers its page but cannot make it.
    EXPECT_FALSE(flat.actions().at(4)->isEnabled());
    EXPECT_FALSE(flat.actions().at(5)->isEnabled());
    // Asking by number is refused too, not only through the disabled entry.
    EXPECT_FALSE(one.menu->trigger("1-5"));

    QMenu menu;
    fourteen.menu->fill(menu);
    EXPECT_EQ(titles(menu), QStringList({QStringLiteral("Figure"), QStringLiteral(u"Créer"),
                                         QStringLiteral("Modifier")}));
    // Branches left with one tool are not opened for nothing.
    const QMenu* create = submenu(menu, QStringLiteral(u"Créer"));
    ASSERT_NE(create, nullptr);
    // The tool is 2-2-1-3, yet it stands directly under the title: levels 2-2 and 2-2-1 would each
    // have offered a single choice.
    EXPECT_EQ(titles(*create),
              QStringList({QStringLiteral(u"Droite perpendiculaire à une droite passant par un "
                                          u"point")}));
    EXPECT_EQ(create->actions().front()->menu(), nullptr);
    // Nothing done yet: undo and redo are there but cannot be used.
    const QMenu* first = submenu(menu, QStringLiteral("Figure"));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->actions().at(1)->isEnabled());
    EXPECT_FALSE(first->actions().at(2)->isEnabled());

    QMenu modify;
    twelve.menu->fill(modify);
    const QMenu* change = submenu(modify, QStringLiteral("Modifier"));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(titles(*change), QStringList({QStringLiteral("Renommer un de mes objets"),
                                            QStringLiteral("Couleur d'un de mes objets"),
                                            QStringLiteral(u"Épaisseur d'un de mes points")}));
    const QMenu* colours = submenu(*change, QStringLiteral("Couleur d'un de mes objets"));
    ASSERT_NE(colours, nullptr);
    // The five chains 5-6-1 to 5-6-5. A branch with several choices keeps its own submenu.
    EXPECT_EQ(colours->actions().size(), 5);

    ToolBench three(3);
    ASSERT_TRUE(three) << "figure 3 did not load";
    QMenu both;
    three.menu->fill(both);
    const QMenu* build = submenu(both, QStringLiteral(u"Créer"));
    ASSERT_NE(build, nullptr);
    // Figure 3 leaves 2-1-9-2 and 2-2-3-1. Each is alone in its branch, so both rise to the same
    // level.
    EXPECT_EQ(titles(*build),
              QStringList({QStringLiteral(u"Image d'un point par une symétrie axiale"),
                           QStringLiteral(u"Segment défini par ses deux extrémités")}));
}

// A forbidden chain cannot be reached by any road: not by its number, not by its branch.
TEST(FigureMenu, ForbiddenChainsStartNothing) {
    ToolBench bench(3);
    ASSERT_TRUE(bench) << "figure 3 did not load";
    // Mixes real tools that figure 3 forbids, such as 2-1-9-3, with branches, which have no tool
    // to start, and with 9-9, which lies outside the tree.
    for (const char* chain :
         {"2-1-9-3", "2-2-3-2", "2-2-1-3", "2-1-1", "2-3-1", "5-2", "2", "2-1-9", "9-9", ""}) {
        EXPECT_FALSE(bench.menu->trigger(chain)) << chain;
        EXPECT_FALSE(bench.tools->constructing()) << chain;
    }
}

} // namespace
} // namespace talvinor::figures
