// Hostile things at the name of a file the program opens: what a crash, another program, another
// account or a dotfile manager may leave there. Made in the test's own folders only: a device node is a
// copy of the null device made there, and a link points at a target of the test's own.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace FileKinds
{

enum class Kind {
    Fifo,            // a named pipe: an open for reading waits for a writer
    Device,          // a character device, a copy of the null device
    Socket,          // a bound Unix socket
    EmptyFolder,     // a folder
    FolderWithFile,  // a folder holding a file "keep" with the content
    Unreadable,      // a regular file with the content and no permissions
    DanglingLink,    // a link to the target, which does not exist
    LinkToFifo,      // a link to a named pipe
    LinkToDevice,    // a link to a device node
    LinkToOwnFile,   // a link to a regular file of the user's with the content
    LinkToOthersFile // the same, the file owned by another account
};

// Makes things, and keeps what must live on with them (a socket's descriptor) until it is cleared or
// destroyed.
class Maker
{
public:
    Maker() = default;
    Maker(const Maker&) = delete;
    Maker& operator=(const Maker&) = delete;
    ~Maker();

    // Puts a thing of `kind` at `path`. A link points at `target`, made here when the kind names what is
    // there; regular files get `content`. False when it cannot be made: a device node and another
    // account's file need root.
    [[nodiscard]] bool Make(Kind kind, const QString& path, const QString& target = {},
                            const QByteArray& content = {});
    // Closes the sockets made so far (their files stay).
    void Clear();

private:
    std::vector<int> sockets_;
};

} // namespace FileKinds
