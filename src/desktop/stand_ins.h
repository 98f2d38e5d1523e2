#pragma once

namespace merrodale {

class DesktopHost;

/// A desktop has no wallet, file picker or social login. These answer the host's methods for all three with plainly
/// made-up values and a toast that says so, so that the developer screen can be tried anywhere.
void OfferStandIns(DesktopHost& host);

}  // namespace merrodale
