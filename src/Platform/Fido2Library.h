// libfido2, loaded the first time a security key is used rather than with the program: a launch
// that never touches a key keeps neither it nor the OpenSSL it brings resident. Only the types
// and status codes of <fido.h> are compiled in; every call goes through the functions resolved
// here.
#pragma once

#include <QLibrary>
#include <QString>

#include <fido.h>

// What each function is resolved into, under its own name.
#define PELFIN_FIDO2_FUNCTIONS(X)                                                                  \
    X(fido_init)                                                                                   \
    X(fido_strerr)                                                                                 \
    X(fido_dev_info_new)                                                                           \
    X(fido_dev_info_free)                                                                          \
    X(fido_dev_info_manifest)                                                                      \
    X(fido_dev_info_ptr)                                                                           \
    X(fido_dev_info_path)                                                                          \
    X(fido_dev_new)                                                                                \
    X(fido_dev_free)                                                                               \
    X(fido_dev_open)                                                                               \
    X(fido_dev_close)                                                                              \
    X(fido_dev_cancel)                                                                             \
    X(fido_dev_is_fido2)                                                                           \
    X(fido_dev_has_pin)                                                                            \
    X(fido_dev_has_uv)                                                                             \
    X(fido_dev_set_timeout)                                                                        \
    X(fido_dev_make_cred)                                                                          \
    X(fido_dev_get_assert)                                                                         \
    X(fido_cred_new)                                                                               \
    X(fido_cred_free)                                                                              \
    X(fido_cred_set_type)                                                                          \
    X(fido_cred_set_clientdata_hash)                                                               \
    X(fido_cred_set_rp)                                                                            \
    X(fido_cred_set_user)                                                                          \
    X(fido_cred_set_rk)                                                                            \
    X(fido_cred_set_uv)                                                                            \
    X(fido_cred_exclude)                                                                           \
    X(fido_cred_id_ptr)                                                                            \
    X(fido_cred_id_len)                                                                            \
    X(fido_cred_authdata_raw_ptr)                                                                  \
    X(fido_cred_authdata_raw_len)                                                                  \
    X(fido_assert_new)                                                                             \
    X(fido_assert_free)                                                                            \
    X(fido_assert_set_clientdata_hash)                                                             \
    X(fido_assert_set_rp)                                                                          \
    X(fido_assert_set_uv)                                                                          \
    X(fido_assert_count)                                                                           \
    X(fido_assert_id_ptr)                                                                          \
    X(fido_assert_id_len)                                                                          \
    X(fido_assert_authdata_ptr)                                                                    \
    X(fido_assert_authdata_len)                                                                    \
    X(fido_assert_sig_ptr)                                                                         \
    X(fido_assert_sig_len)                                                                         \
    X(fido_assert_user_id_ptr)                                                                     \
    X(fido_assert_user_id_len)

// The status of a call that could not reach libfido2 because the library is not there; outside
// the library's own codes, the negative ones and CTAP's 0x00–0xff.
constexpr int fido2LibraryMissing = -0x100;

class Fido2Library
{
public:
    // The library by name and major version, as the dynamic loader finds it; initialised once
    // loaded. Loading fails when the file is missing or lacks a function: loaded() is then
    // false and errorString() says why, and that is logged once.
    Fido2Library(const QString &name, int majorVersion);
    Fido2Library(const Fido2Library &) = delete;
    Fido2Library &operator=(const Fido2Library &) = delete;

    // The system's libfido2, loaded on the first call from whichever thread makes it, and kept
    // for the rest of the run.
    static const Fido2Library &system();

    bool loaded() const { return m_loaded; }
    QString errorString() const { return m_library.errorString(); }

#define PELFIN_FIDO2_MEMBER(function) decltype(&::function) function = nullptr;
    PELFIN_FIDO2_FUNCTIONS(PELFIN_FIDO2_MEMBER)
#undef PELFIN_FIDO2_MEMBER

private:
    QLibrary m_library;
    bool m_loaded = false;
};
