// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/menu_tree.h"

#include "figures/tools/tool_table.h"
#include "geometry/figure.h"

#include <algorithm>
#include <charconv>

namespace talvinor::figures {

namespace {

// Builds the menu as one flat, sorted list in which the chains alone carry the hierarchy: no entry
// points to its parent or children. The fixed entries and the tool table's rows are merged once,
// on first use, and the lookups then scan that shared list. Reachability is worked out afresh from
// the figure at each call, branches asking their children recursively, so nothing here has to be
// refreshed when the figure changes.
MenuEntry branch(std::string_view chain, std::u16string_view label) {
    return {chain, label, std::nullopt, nullptr, 0, {}};
}

MenuEntry command(std::string_view chain, std::u16string_view label, FigureCommand command,
                  std::string_view shortcut = {}) {
    return {chain, label, command, nullptr, 0, shortcut};
}

// The branches and menu 1; the rows of the tools come from the tool table. The option numbers are
// fixed by the figure scripts; gaps are numbers that hold no command.
std::vector<MenuEntry> branchesAndMenuOne() {
    return {
        branch("1", u"Figure"),
        command("1-1", u"Revenir à la position de départ", FigureCommand::RestoreStart, "R"),
        command("1-2", u"Annuler la dernière action", FigureCommand::Undo, "Ctrl+Z"),
        command("1-3", u"Rétablir l'action annulée", FigureCommand::Redo, "Ctrl+Shift+Z"),
        command("1-4", u"Copier la figure comme image", FigureCommand::CopyImage, "Ctrl+C"),
        command("1-5", u"Imprimer\u2026", FigureCommand::Print),
        command("1-6", u"Exporter en PDF\u2026", FigureCommand::ExportPdf),

        branch("2", u"Créer"),
        branch("2-1", u"Point"),
        branch("2-1-9", u"Image d'un point"),
        branch("2-2", u"Ligne"),
        branch("2-2-1", u"Droite"),
        branch("2-2-3", u"Segment"),
        branch("2-3", u"Cercle"),

        branch("5", u"Modifier"),
        branch("5-6", u"Couleur d'un de mes objets"),
        branch("5-7", u"Épaisseur d'un de mes points"),
    };
}

// Chains in menu order: number by number, a parent before its children.
bool before(std::string_view a, std::string_view b) {
    // Compares numbers rather than text: "2-9" comes before "2-10", because 9 < 10, although '1'
    // sorts before '9' as a character.
    while (!a.empty() && !b.empty()) {
        const auto cutA = std::min(a.find('-'), a.size());
        const auto cutB = std::min(b.find('-'), b.size());
        int numberA = 0;
        int numberB = 0;
        std::from_chars(a.data(), a.data() + cutA, numberA);
        std::from_chars(b.data(), b.data() + cutB, numberB);
        if (numberA != numberB)
            return numberA < numberB;
        // Skips the number and its dash; the last number has no dash, and the min keeps the cut
        // within the view.
        a.remove_prefix(std::min(cutA + 1, a.size()));
        b.remove_prefix(std::min(cutB + 1, b.size()));
    }
    // All shared numbers are equal here, so the chain that ran out first is the parent: "2-1"
    // comes before "2-1-9".
    return a.empty() && !b.empty();
}

std::vector<MenuEntry> buildTree() {
    std::vector<MenuEntry> tree = branchesAndMenuOne();
    // Entries keep the descriptor's address and views of the row's texts, so the tool table must
    // outlive the tree.
    for (const ToolDescriptor& tool : toolTable())
        for (const ToolRow& row : tool.rows)
            tree.push_back({row.chain, row.label, std::nullopt, &tool, row.argument, {}});
    std::stable_sort(tree.begin(), tree.end(), [](const MenuEntry& a, const MenuEntry& b) {
        return before(a.chain, b.chain);
    });
    return tree;
}

bool continues(std::string_view chain, std::string_view parent) {
    // The dash is required so that "2-10" is not taken for a child of "2-1", whose text it also
    // starts with.
    return chain.size() > parent.size() && chain.starts_with(parent) && chain[parent.size()] == '-';
}

bool inMenuOne(std::string_view chain) {
    return chain == "1" || continues(chain, "1");
}

} // namespace

const std::vector<MenuEntry>& menuTree() {
    // Built once and never changed afterwards, which keeps the entry pointers given out by the
    // functions below valid.
    static const std::vector<MenuEntry> tree = buildTree();
    return tree;
}

const MenuEntry* menuEntry(std::string_view chain) {
    const auto& tree = menuTree();
    const auto at = std::find_if(tree.begin(), tree.end(),
                                 [&](const MenuEntry& e) { return e.chain == chain; });
    return at == tree.end() ? nullptr : &*at;
}

std::vector<const MenuEntry*> menuChildren(std::string_view chain) {
    std::vector<const MenuEntry*> out;
    for (const MenuEntry& e : menuTree()) {
        // A direct child has no further dash after its own number: under "2-1", "2-1-9" is kept
        // and "2-1-9-2" is left to "2-1-9".
        const bool child = chain.empty()
                               ? e.chain.find('-') == std::string_view::npos
                               : continues(e.chain, chain) &&
                                     e.chain.find('-', chain.size() + 1) == std::string_view::npos;
        if (child)
            out.push_back(&e);
    }
    return out;
}

bool entryAvailable(const MenuEntry& entry, const geometry::Figure& figure) {
    if (inMenuOne(entry.chain))
        return true;
    // A branch's own chain is never asked about; it is reachable through its children only, so a
    // branch without any is not.
    if (!entry.branch())
        return !figure.optionForbidden(entry.chain);
    const auto children = menuChildren(entry.chain);
    return std::any_of(children.begin(), children.end(),
                       [&](const MenuEntry* c) { return entryAvailable(*c, figure); });
}

std::vector<const MenuEntry*> availableCommands(const geometry::Figure& figure) {
    std::vector<const MenuEntry*> out;
    for (const MenuEntry& e : menuTree())
        if (!e.branch() && entryAvailable(e, figure))
            out.push_back(&e);
    return out;
}

bool constructionOpen(const geometry::Figure& figure) {
    const auto commands = availableCommands(figure);
    return std::any_of(commands.begin(), commands.end(),
                       [](const MenuEntry* e) { return !inMenuOne(e->chain); });
}

} // namespace talvinor::figures
