// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While one of these lives, the calling thread obeys file permissions even when the tests run as
// root: the capabilities that let root read and write past them leave its effective set (they stay
// permitted, so the destructor takes them back). For anyone else it changes nothing.
class FilePermissionsApply {
public:
    FilePermissionsApply();
    ~FilePermissionsApply();
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

private:
    bool lowered_ = false;
};
