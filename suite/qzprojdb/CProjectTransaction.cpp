/*
 * Ties the project connection and an optional SQLite transaction together in a private Impl, for
 * the outer transaction and for the nested Step alike. A constructor begins a transaction only
 * when a database is open. Commit and Rollback then ask IsActive first, so without a running
 * transaction Commit returns false and Rollback does nothing.
 */
#include "suite/qzprojdb/CProjectTransaction.h"

#include <optional>

#include "suite/qzprojdb/detail/project_connection.h"

using qzsuite::projdb::ProjectConnection;

struct CProjectTransaction::Impl {
  // Declared before tx and so destroyed after it: the transaction ends while the connection is
  // still held.
  ProjectConnection::Use use{ProjectConnection::Instance()};
  std::optional<CSqliteTransaction> tx;
};

CProjectTransaction::CProjectTransaction() : impl_(std::make_unique<Impl>()) {
  if (CSqliteDataBase* db = impl_->use.Db()) impl_->tx.emplace(*db);
}

CProjectTransaction::~CProjectTransaction() = default;

bool CProjectTransaction::IsActive() const { return impl_->tx && impl_->tx->IsActive(); }

bool CProjectTransaction::Commit() { return IsActive() && impl_->tx->Commit(); }

void CProjectTransaction::Rollback() {
  if (IsActive()) impl_->tx->Rollback();
}

CString CProjectTransaction::GetLastError() const {
  CSqliteDataBase* db = impl_->use.Db();
  return db ? db->GetLastError() : CString(L"没有打开的工程");
}

struct CProjectTransaction::Step::Impl {
  ProjectConnection::Use use{ProjectConnection::Instance()};
  std::optional<CSqliteTransaction> tx;
};

CProjectTransaction::Step::Step() : impl_(std::make_unique<Impl>()) {
  if (CSqliteDataBase* db = impl_->use.Db()) impl_->tx.emplace(*db);
}

CProjectTransaction::Step::~Step() = default;

bool CProjectTransaction::Step::IsActive() const { return impl_->tx && impl_->tx->IsActive(); }

bool CProjectTransaction::Step::Commit() { return IsActive() && impl_->tx->Commit(); }
