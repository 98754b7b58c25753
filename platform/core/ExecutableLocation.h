#pragma once

#include <QString>

// Where the running executable lives; the event store is kept beside it.
class ExecutableLocation {
public:
    static QString filePath();   // full path of the executable
    static QString folder();     // its folder, without a trailing separator
    static QString fileName();   // its file name

    // Tests point the program at a temporary folder; an empty path restores the real one.
    static void setFilePathForTesting(const QString &path);
};
