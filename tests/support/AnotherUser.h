#pragma once

namespace support {

/// For a test that plays another user: it makes files, links or folders that belong to someone else, which only root
/// can. Run as root, this does nothing and the test goes on. Run as anyone else, it runs the test once more in a child
/// that is root of a user namespace of its own, where the ids that /etc/subuid gives the user stand for other users
/// (`unshare --map-root-user --map-auto`, which needs newuidmap), and makes the child's outcome this test's; the test
/// then returns. Where no such namespace can be had, the test is skipped, saying why. Use it as
/// `if (!support::playsAnotherUserHere()) return;` at the start of the test. In such a namespace, what belongs to users
/// outside it, root among them, shows as the overflow user's: so there `/` and the system's folders seem another
/// user's too.
bool playsAnotherUserHere();

}  // namespace support
