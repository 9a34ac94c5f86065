// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <set>
#include <string>

namespace talvinor::geometry {
class Figure;
}

namespace talvinor::figures {

class ModeHost;
class PupilHistory;
class PupilObjects;

// The changes the tools make to the figure for the pupil: each is one step of the pupil's
// history and keeps the pupil's objects up to date. Each gives back, in French, why the figure
// refused it, and then nothing has changed.
class PupilEdits {
public:
    PupilEdits(ModeHost& host, PupilObjects& pupil, PupilHistory& history);

    const geometry::Figure& figure() const;
    const PupilObjects& pupil() const { return pupil_; }

    // Adds the lines; the pupil's objects are then those of `pupilAfter`.
    std::optional<QString> add(const std::string& lines, std::set<std::string> pupilAfter);
    std::optional<QString> rename(const std::string& object, const std::string& name);
    // Deletes the object and what is built on it.
    std::optional<QString> remove(const std::string& object);

private:
    ModeHost& host_;
    PupilObjects& pupil_;
    PupilHistory& history_;
};

} // namespace talvinor::figures
