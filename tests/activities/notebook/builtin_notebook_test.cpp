// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/builtin_notebook.h"
#include "activities/notebook/notebook_check.h"
#include "activities/notebook/notebook_reader.h"
#include "activities/notebook/notebook_writer.h"

#include <gtest/gtest.h>

namespace talvinor::activities {

void PrintTo(const ProblemeDeCahier& p, std::ostream* os) {
    *os << p.ou.ligne << ":" << p.ou.colonne << ": " << p.message;
}

namespace {

// The built-in activities written as a notebook read back to the same records, field for field.
TEST(BuiltinNotebook, WrittenThenReadIsTheSameNotebook) {
    const std::string texte = ecritLeCahier(cahierIntegre());
    const CahierLu lu = litLeCahier(texte);
    ASSERT_EQ(lu.problemes, std::vector<ProblemeDeCahier>{});
    ASSERT_EQ(lu.cahier.activites.size(), cahierIntegre().activites.size());
    for (std::size_t i = 0; i < lu.cahier.activites.size(); ++i)
        EXPECT_EQ(lu.cahier.activites[i], cahierIntegre().activites[i]) << i + 1;
    EXPECT_EQ(lu.cahier, cahierIntegre());
    // Written again, the same bytes.
    EXPECT_EQ(ecritLeCahier(lu.cahier), texte);
}

// The built-in activities have no solutions: what opening a notebook checks, they pass.
TEST(BuiltinNotebook, PassesTheChecksOfOpening) {
    const CahierLu lu = litLeCahier(ecritLeCahier(cahierIntegre()));
    EXPECT_EQ(verifieLeCahier(lu, Verification::Ouverture), std::vector<ProblemeDeCahier>{});
}

} // namespace
} // namespace talvinor::activities
