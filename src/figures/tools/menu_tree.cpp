// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/menu_tree.h"

#include "geometry/figure.h"

#include <algorithm>

namespace talvinor::figures {

namespace {

MenuEntry branch(std::string_view chain, std::u16string_view label) {
    return {chain, label, std::nullopt, 0, {}};
}

MenuEntry command(std::string_view chain, std::u16string_view label, Tool tool, int argument = 0,
                  std::string_view shortcut = {}) {
    return {chain, label, tool, argument, shortcut};
}

// The option numbers are fixed by the figure scripts; gaps are numbers that hold no command.
std::vector<MenuEntry> buildTree() {
    return {
        branch("1", u"Figure"),
        command("1-1", u"Revenir à la position de départ", Tool::RestoreStart, 0, "R"),
        command("1-2", u"Annuler la dernière action", Tool::Undo, 0, "Ctrl+Z"),
        command("1-3", u"Rétablir l'action annulée", Tool::Redo, 0, "Ctrl+Shift+Z"),
        command("1-4", u"Copier la figure comme image", Tool::CopyImage, 0, "Ctrl+C"),
        command("1-5", u"Imprimer\u2026", Tool::Print),
        command("1-6", u"Exporter en PDF\u2026", Tool::ExportPdf),

        branch("2", u"Créer"),
        branch("2-1", u"Point"),
        command("2-1-1", u"Milieu de deux points", Tool::Midpoint),
        command("2-1-2", u"Point d'intersection de deux droites", Tool::Intersection),
        command("2-1-3", u"Projeté orthogonal d'un point sur une droite",
                Tool::OrthogonalProjection),
        branch("2-1-9", u"Image d'un point"),
        command("2-1-9-1", u"par une translation", Tool::TranslatedPoint),
        command("2-1-9-2", u"par une symétrie axiale", Tool::AxialImage),
        command("2-1-9-3", u"par une symétrie centrale", Tool::CentralImage),
        branch("2-2", u"Ligne"),
        branch("2-2-1", u"Droite"),
        command("2-2-1-1", u"passant par deux points", Tool::LineThroughPoints),
        command("2-2-1-2", u"parallèle à une droite passant par un point", Tool::ParallelLine),
        command("2-2-1-3", u"perpendiculaire à une droite passant par un point",
                Tool::PerpendicularLine),
        command("2-2-1-4", u"médiatrice d'un segment", Tool::PerpendicularBisector),
        command("2-2-1-6", u"image d'une droite par une transformation", Tool::LineImage),
        command("2-2-2", u"Demi-droite", Tool::Ray),
        branch("2-2-3", u"Segment"),
        command("2-2-3-1", u"défini par ses deux extrémités", Tool::Segment),
        command("2-2-3-2", u"côtés d'un triangle", Tool::TriangleSides),
        branch("2-3", u"Cercle"),
        command("2-3-1", u"défini par son centre et un point", Tool::CircleThroughPoint),
        command("2-3-2", u"défini par un diamètre", Tool::CircleOnDiameter),

        branch("5", u"Modifier"),
        command("5-1", u"Renommer un de mes objets", Tool::Rename),
        command("5-5", u"Supprimer un de mes objets", Tool::Delete),
        branch("5-6", u"Couleur d'un de mes objets"),
        command("5-6-1", u"rouge", Tool::Colour, 0),
        command("5-6-2", u"bleu", Tool::Colour, 1),
        command("5-6-3", u"vert foncé", Tool::Colour, 2),
        command("5-6-4", u"rose foncé", Tool::Colour, 3),
        command("5-6-5", u"gris foncé", Tool::Colour, 4),
        branch("5-7", u"Épaisseur d'un de mes points"),
        command("5-7-1", u"marque épaisse", Tool::PointMark, 0),
        command("5-7-2", u"marque fine", Tool::PointMark, 1),
    };
}

bool continues(std::string_view chain, std::string_view parent) {
    return chain.size() > parent.size() && chain.starts_with(parent) && chain[parent.size()] == '-';
}

bool inMenuOne(std::string_view chain) {
    return chain == "1" || continues(chain, "1");
}

} // namespace

const std::vector<MenuEntry>& menuTree() {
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
    if (entry.tool)
        return !figure.optionForbidden(entry.chain);
    const auto children = menuChildren(entry.chain);
    return std::any_of(children.begin(), children.end(),
                       [&](const MenuEntry* c) { return entryAvailable(*c, figure); });
}

std::vector<const MenuEntry*> availableCommands(const geometry::Figure& figure) {
    std::vector<const MenuEntry*> out;
    for (const MenuEntry& e : menuTree())
        if (e.tool && entryAvailable(e, figure))
            out.push_back(&e);
    return out;
}

bool constructionOpen(const geometry::Figure& figure) {
    const auto commands = availableCommands(figure);
    return std::any_of(commands.begin(), commands.end(),
                       [](const MenuEntry* e) { return !inMenuOne(e->chain); });
}

} // namespace talvinor::figures
